// The mixer on the dummy audio driver: the device follows
// the audio model (start, restart, stop, one-shots, switching a source off),
// and pitch resamples; a machine without a sound card hears nothing from the
// sound library on the terminal.
#include "backends/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "api/audio.h"
#include "engine/runtime.h"

namespace sino {
namespace {

TEST(SdlMixerResample, PitchChangesTheLengthAndInterpolates) {
  const std::int16_t mono[] = {0, 100, 200, 300, 400};
  struct Case {
    float pitch;
    std::vector<std::int16_t> expected;
  } cases[] = {
      {1, {0, 100, 200, 300, 400}},
      {2, {0, 200, 400}},
      {0.5f, {0, 50, 100, 150, 200, 250, 300, 350, 400}},
  };
  for (auto& c : cases) EXPECT_EQ(SdlMixer::resample(mono, 5, 1, c.pitch), c.expected) << c.pitch;
  // Stereo frames keep their channels apart.
  const std::int16_t stereo[] = {0, -10, 100, -20, 200, -30};
  EXPECT_EQ(SdlMixer::resample(stereo, 3, 2, 2), (std::vector<std::int16_t>{0, -10, 200, -30}));
}

// Writes one second of a 16-bit stereo tone.
std::string writeTone(const std::filesystem::path& file) {
  const int rate = 48000, frames = rate;
  std::vector<std::int16_t> data;
  for (int i = 0; i < frames; ++i) {
    auto v = static_cast<std::int16_t>(8000 * std::sin(i * 2 * 3.14159265 * 440 / rate));
    data.push_back(v);
    data.push_back(v);
  }
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  std::uint32_t bytes = static_cast<std::uint32_t>(data.size() * 2);
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16), u16(1), u16(2), u32(rate), u32(rate * 4), u16(4), u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(data.data()), bytes);
  return file.string();
}

TEST(SdlMixer, TheDeviceFollowsTheModel) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  Registry registry;
  Runtime runtime(registry);
  auto folder = std::filesystem::path(::testing::TempDir()) / ("sino_mixer_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  SoundClip tone{"tone", "audio/tone", writeTone(folder / "tone.wav"), 1.0f};
  SoundClip missing{"nothing", "audio/nothing", (folder / "nothing.wav").string(), 1.0f};

  SdlMixer mixer;
  ASSERT_TRUE(mixer.open()) << mixer.status();
  SceneObject* o = runtime.createObject("Music", nullptr);
  auto* src = o->add<AudioChannel>();
  src->clip = tone;
  src->loop = true;

  mixer.update(runtime);
  EXPECT_EQ(mixer.channelOf(*src), -1);

  src->play();
  mixer.update(runtime);
  int ch = mixer.channelOf(*src);
  ASSERT_GE(ch, 0);
  EXPECT_LT(ch, SdlMixer::kSourceChannels);
  src->volume = 0.5f;
  mixer.update(runtime);
  EXPECT_EQ(mixer.volumeOf(ch), ChannelMix::kMaxVolume / 2);

  src->playOnce(tone, 0.5f);
  src->playOnce(tone, 0.5f);
  src->playOnce(missing);  // a file that cannot be read stays silent
  mixer.update(runtime);
  EXPECT_EQ(mixer.oneShotsPlaying(*src), 2);
  EXPECT_EQ(mixer.volumeOf(ch), ChannelMix::kMaxVolume / 2);

  src->stop();
  mixer.update(runtime);
  EXPECT_EQ(mixer.channelOf(*src), -1);
  EXPECT_EQ(mixer.oneShotsPlaying(*src), 2);  // one-shots play on

  // Another pitch plays a resampled copy.
  src->pitch = 1.5f;
  src->play();
  mixer.update(runtime);
  EXPECT_GE(mixer.channelOf(*src), 0);

  // Switching the object off stops everything it plays.
  o->hide();
  mixer.update(runtime);
  EXPECT_EQ(mixer.channelOf(*src), -1);
  EXPECT_EQ(mixer.oneShotsPlaying(*src), 0);

  // A destroyed source is forgotten.
  o->show();
  src->play();
  mixer.update(runtime);
  EXPECT_GE(mixer.channelOf(*src), 0);
  runtime.destroyNow(o);
  mixer.update(runtime);
  EXPECT_FALSE(mixer.channelPlaying(ch));
  std::filesystem::remove_all(folder);
}

// The sound library's own driver, asked for a card this machine may not
// have: whether or not a device opens, the terminal gets no line of the
// library's own.
TEST(SdlMixer, TheSoundLibraryWritesNothingToTheTerminal) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "alsa");
  testing::internal::CaptureStderr();
  { SdlMixer mixer; }
  std::string err = testing::internal::GetCapturedStderr();
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << err;
}

}  // namespace
}  // namespace sino
