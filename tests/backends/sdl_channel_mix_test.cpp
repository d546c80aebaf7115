// The channel mix the sound device's callback runs: volume scaling, the
// clamped sum, loops wrapping across buffers, clips ending, idle channels.
#include "backends/sdl/sdl_channel_mix.h"

#include <gtest/gtest.h>

namespace sino {
namespace {

// Drives ChannelMix without a sound device and compares exact samples. mixOf fills the buffer with
// 7 first, so a sample the mix failed to write would not pass for silence. Each call moves the
// playing channels forward, so successive calls in a test continue where the previous one stopped.
std::vector<std::int16_t> mixOf(ChannelMix& mix, std::size_t count) {
  std::vector<std::int16_t> out(count, 7);
  mix.mix(out.data(), out.size());
  return out;
}

TEST(SdlChannelMix, SumsScalesAndClamps) {
  const MixClip quiet{{100, -100, 200, -200}};
  const MixClip loud{{30000, -30000, 30000, -30000}};
  struct Case {
    const char* what;
    int volume;  // of the second channel
    const MixClip* second;
    // At half volume the second channel adds 100 / 2 to the first one's 100, giving 150.
    std::vector<std::int16_t> expected;
  } cases[] = {
      {"one channel, then silence", ChannelMix::kMaxVolume, nullptr, {100, -100, 200, -200, 0, 0}},
      {"two summed", ChannelMix::kMaxVolume, &quiet, {200, -200, 400, -400, 0, 0}},
      {"half volume", ChannelMix::kMaxVolume / 2, &quiet, {150, -150, 300, -300, 0, 0}},
      {"muted", 0, &loud, {100, -100, 200, -200, 0, 0}},
      {"loud beside quiet", ChannelMix::kMaxVolume, &loud, {30100, -30100, 30200, -30200, 0, 0}},
  };
  for (auto& c : cases) {
    ChannelMix mix(2);
    mix.play(0, &quiet, false);
    mix.play(1, c.second, false);
    mix.setVolume(1, c.volume);
    EXPECT_EQ(mixOf(mix, 6), c.expected) << c.what;
    // Four samples in a buffer of six: the clip has ended, so its channel is idle again.
    EXPECT_FALSE(mix.playing(0)) << c.what;
  }
  ChannelMix mix(2);
  mix.play(0, &loud, false);
  mix.play(1, &loud, false);
  // 30000 + 30000 = 60000 is held at 32767 and -60000 at -32768, instead of wrapping round.
  EXPECT_EQ(mixOf(mix, 2), (std::vector<std::int16_t>{32767, -32768}));
}

TEST(SdlChannelMix, LoopsWrapAcrossBuffersAndHaltStops) {
  const MixClip clip{{1, 2, 3}};
  ChannelMix mix(1);
  mix.play(0, &clip, true);
  EXPECT_EQ(mixOf(mix, 2), (std::vector<std::int16_t>{1, 2}));
  // One sample was left from the previous buffer, so this one starts at 3 and wraps twice.
  EXPECT_EQ(mixOf(mix, 5), (std::vector<std::int16_t>{3, 1, 2, 3, 1}));
  EXPECT_TRUE(mix.playing(0));
  mix.play(0, &clip, true);  // a restart starts from the beginning
  EXPECT_EQ(mixOf(mix, 1), (std::vector<std::int16_t>{1}));
  mix.halt(0);
  EXPECT_FALSE(mix.playing(0));
  EXPECT_EQ(mixOf(mix, 2), (std::vector<std::int16_t>{0, 0}));
}

TEST(SdlChannelMix, OneShotsTakeIdleChannelsPastTheReserved) {
  const MixClip clip{{5, 5}};
  const MixClip empty{};
  ChannelMix mix(4);
  mix.play(2, &clip, true);
  // Channel 0 is idle but lies below the first allowed index, 1, so it is never handed out.
  EXPECT_EQ(mix.playOnIdle(1, &clip), 1);
  EXPECT_EQ(mix.playOnIdle(1, &clip), 3);  // 2 is busy
  EXPECT_EQ(mix.playOnIdle(1, &clip), -1);
  EXPECT_EQ(mix.clipOf(3), &clip);
  mix.haltAll();
  // Every channel is idle after haltAll(), so -1 here comes from the empty clip.
  EXPECT_EQ(mix.playOnIdle(1, &empty), -1);  // nothing to play takes no channel
  mix.play(0, &empty, false);
  EXPECT_FALSE(mix.playing(0));
  // Out-of-range channels are ignored.
  mix.play(9, &clip, false);
  mix.setVolume(-1, 3);
  EXPECT_FALSE(mix.playing(9));
  EXPECT_EQ(mix.volume(-1), 0);
}

}  // namespace
}  // namespace sino
