// The audio channel model: what each channel plays, where, and for how long.
// A device backend mixes from this; headless, it is all there is.
#include "api/audio.h"

#include <algorithm>

#include "api/describe.h"
#include "api/resources.h"

namespace sino {

std::vector<PlayRecord>& playHistory() {
  static std::vector<PlayRecord> history;
  return history;
}

namespace {
// The history is for tests and scripts, which look at what played lately; a
// long session keeps only the latest plays, so it never grows without end.
constexpr std::size_t kHistoryLimit = 10000;

void record(PlayRecord r) {
  auto& h = playHistory();
  if (h.size() >= kHistoryLimit) h.erase(h.begin(), h.begin() + kHistoryLimit / 10);
  h.push_back(std::move(r));
}

// Records are matched by the channel itself: pad buttons made from one
// template share their name.
void closeOpenRecord(double now, const AudioChannel* channel, bool oneShot, const std::string& clip) {
  auto& h = playHistory();
  for (auto it = h.rbegin(); it != h.rend(); ++it)
    if (it->source == channel && it->oneShot == oneShot && it->stoppedAt < 0 &&
        (clip.empty() || it->clip == clip)) {
      it->stoppedAt = now;
      return;
    }
}
}  // namespace

void AudioChannel::describe(Describe<AudioChannel>& d) {
  d.field<&AudioChannel::clip>("clip")
      .field<&AudioChannel::loop>("loop")
      .field<&AudioChannel::volume>("volume")
      .field<&AudioChannel::pitch>("pitch")
      .field<&AudioChannel::playWhenCreated>("playWhenCreated")
      .field<&AudioChannel::gain>("gain")
      .op<&AudioChannel::play>("play")
      .op<&AudioChannel::stop>("stop")
      .op<&AudioChannel::playClip>("playClip");
}

void AudioChannel::play() {
  if (playing_) closeOpenRecord(scene().time(), this, false, "");
  if (!clip) {
    playing_ = false;
    return;
  }
  playing_ = true;
  position_ = 0;
  ++playSerial_;
  record({object()->name(), clip.name, false, scene().time(), -1, volume, pitch, this});
}

void AudioChannel::stop() {
  if (playing_) closeOpenRecord(scene().time(), this, false, "");
  playing_ = false;
  position_ = 0;
}

void AudioChannel::playOnce(const SoundClip& shot, float volumeScale) {
  if (!shot) return;
  onceSounds_.push_back({shot, volumeScale, scene().time(), 0});
  record({object()->name(), shot.name, true, scene().time(), -1, volume * volumeScale, pitch, this});
}

void AudioChannel::playClip(std::string path) {
  SoundClip c = scene().services().resources().clip(path);
  if (!c) return reportFault("playClip: no sound clip \"" + path + "\"");
  playOnce(c);
}

void AudioChannel::advance(float dt) {
  if (playing_) {
    position_ += dt * std::max(0.0f, pitch);
    if (clip.length > 0 && position_ >= clip.length) {
      if (loop) {
        while (position_ >= clip.length) position_ -= clip.length;
      } else {
        closeOpenRecord(scene().time(), this, false, "");
        playing_ = false;
        position_ = 0;
      }
    } else if (clip.length <= 0 && !loop) {
      // A clip of unknown length is heard for one frame.
      closeOpenRecord(scene().time(), this, false, "");
      playing_ = false;
    }
  }
  for (auto& s : onceSounds_) s.elapsed += dt * std::max(0.0f, pitch);
  std::erase_if(onceSounds_, [&](const OnceSound& s) {
    bool over = s.elapsed >= s.clip.length;
    if (over) closeOpenRecord(scene().time(), this, true, s.clip.name);
    return over;
  });
}

void AudioChannel::onCreated() {
  if (playWhenCreated) play();
}

void AudioChannel::onDisabled() {
  stop();
  onceSounds_.clear();
}

}  // namespace sino
