/*
 * Mixes the clips of a fixed set of slots into one 16-bit buffer. A slot with a null clip is idle,
 * and that pointer is the only playing state: starting sets it, halting or reaching the end clears
 * it, and the volume stays untouched. Clips are borrowed, so they must outlive their playing.
 */
#include "backends/sdl/sdl_channel_mix.h"

#include <algorithm>
#include <limits>

namespace sino {

void ChannelMix::play(int channel, const MixClip* clip, bool loop) {
  if (!valid(channel)) return;
  Slot& s = slots_[static_cast<std::size_t>(channel)];
  // An empty clip counts as none: looped, it would keep mix() turning forever, since it never
  // advances `i`.
  s.clip = clip && !clip->samples.empty() ? clip : nullptr;
  s.at = 0;
  s.loop = loop;
}

int ChannelMix::playOnIdle(int first, const MixClip* clip) {
  if (!clip || clip->samples.empty()) return -1;
  for (int ch = std::max(first, 0); ch < channels(); ++ch)
    if (!playing(ch)) {
      play(ch, clip, false);
      return ch;
    }
  return -1;
}

void ChannelMix::halt(int channel) {
  if (valid(channel)) slots_[static_cast<std::size_t>(channel)].clip = nullptr;
}

void ChannelMix::haltAll() {
  for (Slot& s : slots_) s.clip = nullptr;
}

bool ChannelMix::playing(int channel) const {
  return clipOf(channel) != nullptr;
}

const MixClip* ChannelMix::clipOf(int channel) const {
  return valid(channel) ? slots_[static_cast<std::size_t>(channel)].clip : nullptr;
}

void ChannelMix::setVolume(int channel, int volume) {
  if (valid(channel)) slots_[static_cast<std::size_t>(channel)].volume = std::clamp(volume, 0, kMaxVolume);
}

int ChannelMix::volume(int channel) const {
  return valid(channel) ? slots_[static_cast<std::size_t>(channel)].volume : 0;
}

void ChannelMix::mix(std::int16_t* out, std::size_t count) {
  // Grows to the device's buffer once; the callback allocates nothing after.
  if (sum_.size() < count) sum_.resize(count);
  std::fill(sum_.begin(), sum_.begin() + static_cast<std::ptrdiff_t>(count), 0);
  for (Slot& s : slots_) {
    std::size_t i = 0;
    while (s.clip && i < count) {
      const std::vector<std::int16_t>& in = s.clip->samples;
      std::size_t n = std::min(count - i, in.size() - s.at);
      // Sums are kept in 32 bits so that loud channels can exceed the 16-bit range until the final
      // clamp. A sample of 10000 at volume 64 adds 10000 * 64 / 128 = 5000.
      for (std::size_t k = 0; k < n; ++k) sum_[i + k] += in[s.at + k] * s.volume / kMaxVolume;
      i += n;
      s.at += n;
      // A looped clip starts over within the same buffer: 3 samples fill a count of 8 as 3 + 3 +
      // 2, leaving `at` at 2 for the next call.
      if (s.at == in.size()) {
        s.at = 0;
        if (!s.loop) s.clip = nullptr;
      }
    }
  }
  for (std::size_t i = 0; i < count; ++i)
    out[i] = static_cast<std::int16_t>(std::clamp<std::int32_t>(
        sum_[i], std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

}  // namespace sino
