// A fixed set of audio channels, each playing one clip of interleaved 16-bit
// samples already in the device's format, mixed into one buffer: every
// channel's samples scaled by its volume and summed, clamped to the 16-bit
// range. Plain data and no SDL, so the sound device's callback and the tests
// share it; it takes no lock, its owner holds the device's lock around every
// call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sino {

struct MixClip {
  std::vector<std::int16_t> samples;  // interleaved frames in the device's format
};

class ChannelMix {
 public:
  static constexpr int kMaxVolume = 128;

  explicit ChannelMix(int channels) : slots_(static_cast<std::size_t>(channels)) {}

  int channels() const { return static_cast<int>(slots_.size()); }
  // Starts `clip` on `channel` from its beginning, over whatever it played.
  void play(int channel, const MixClip* clip, bool loop);
  // Plays `clip` once on the first idle channel from `first` on; the channel,
  // or -1 when all are busy.
  int playOnIdle(int first, const MixClip* clip);
  void halt(int channel);
  void haltAll();
  bool playing(int channel) const;
  const MixClip* clipOf(int channel) const;
  void setVolume(int channel, int volume);  // 0..kMaxVolume, kept across plays
  int volume(int channel) const;

  // Writes `count` samples of the mix into `out`; a clip that is not looped
  // leaves its channel idle once it has played to its end.
  void mix(std::int16_t* out, std::size_t count);

 private:
  struct Slot {
    const MixClip* clip = nullptr;
    std::size_t at = 0;
    bool loop = false;
    int volume = kMaxVolume;
  };
  bool valid(int channel) const { return channel >= 0 && channel < channels(); }

  std::vector<Slot> slots_;
  std::vector<std::int32_t> sum_;
};

}  // namespace sino
