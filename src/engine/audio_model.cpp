// The audio channel model: what each channel plays, where, and for how long.
// A device backend mixes from this; headless, it is all there is.
#include <algorithm>

#include "platform/audio.h"
#include "platform/resources.h"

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

void closeOpenRecord(const std::string& channel, bool oneShot, const std::string& clip) {
  auto& h = playHistory();
  for (auto it = h.rbegin(); it != h.rend(); ++it)
    if (it->channel == channel && it->oneShot == oneShot && it->stoppedAt < 0 && (clip.empty() || it->clip == clip)) {
      it->stoppedAt = timeNow();
      return;
    }
}
}  // namespace

void AudioSource::Play() {
  if (playing_) closeOpenRecord(gameObject()->name(), false, "");
  if (!clip) {
    playing_ = false;
    return;
  }
  playing_ = true;
  position_ = 0;
  ++playSerial_;
  record({gameObject()->name(), clip.name, false, timeNow(), -1, volume});
}

void AudioSource::Stop() {
  if (playing_) closeOpenRecord(gameObject()->name(), false, "");
  playing_ = false;
  position_ = 0;
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
  if (!shot) return;
  oneShots_.push_back({shot, volumeScale, timeNow(), 0});
  record({gameObject()->name(), shot.name, true, timeNow(), -1, volume * volumeScale});
}

void AudioSource::PlayClip(std::string path) {
  AudioClip c = resources().clip(path);
  if (!c) return reportFault("PlayClip: no sound clip \"" + path + "\"");
  PlayOneShot(c);
}

void AudioSource::advance(float dt) {
  if (playing_) {
    position_ += dt * std::max(0.0f, pitch);
    if (clip.length > 0 && position_ >= clip.length) {
      if (loop) {
        while (position_ >= clip.length) position_ -= clip.length;
      } else {
        closeOpenRecord(gameObject()->name(), false, "");
        playing_ = false;
        position_ = 0;
      }
    } else if (clip.length <= 0 && !loop) {
      // A clip of unknown length is heard for one frame.
      closeOpenRecord(gameObject()->name(), false, "");
      playing_ = false;
    }
  }
  for (auto& s : oneShots_) s.elapsed += dt * std::max(0.0f, pitch);
  std::erase_if(oneShots_, [&](const OneShot& s) {
    bool over = s.elapsed >= s.clip.length;
    if (over) closeOpenRecord(gameObject()->name(), true, s.clip.name);
    return over;
  });
}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
  oneShots_.clear();
}

}  // namespace sino
