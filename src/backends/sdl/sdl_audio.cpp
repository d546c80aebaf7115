#include "backends/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

#ifdef SINO_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include "api/system.h"
#include "api/window_state.h"

namespace sino {

namespace {
int pitchKey(float pitch) {
  return static_cast<int>(std::lround(std::clamp(pitch, 0.05f, 8.0f) * 100));
}
int mixVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * ChannelMix::kMaxVolume));
}

#ifdef SINO_HAVE_ALSA
// The sound library writes a line to the terminal for each device it fails
// to open (eight on a machine without a sound card); the game says once, in
// its own words, that it plays without sound.
void quietSoundLibrary(const char*, int, const char*, int, const char*, ...) {}
#endif

// Holds the device's lock for a scope, so the callback sees whole changes.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
    if (device_) SDL_LockAudioDevice(device_);
  }
  ~DeviceLock() {
    if (device_) SDL_UnlockAudioDevice(device_);
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};
}  // namespace

void SdlMixer::fill(void* self, Uint8* stream, int bytes) {
  auto* mixer = static_cast<SdlMixer*>(self);
  mixer->mix_.mix(reinterpret_cast<std::int16_t*>(stream),
                  static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
}

bool SdlMixer::openDevice(std::string& why) {
#ifdef SINO_HAVE_ALSA
  snd_lib_error_set_handler(quietSoundLibrary);
#endif
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlMixer::fill;
  want.userdata = this;
  // No changes allowed: SDL converts to whatever the hardware takes, so the
  // clips are converted to this one format.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &deviceFormat_, 0);
  if (device_ == 0) {
    why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

SdlMixer::SdlMixer() {
  std::string why;
  bool ok = openDevice(why);
  if (!ok) {
    // No sound card: the dummy driver keeps the same timing without sound.
    std::string first = why;
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ok = openDevice(why);
    if (!ok) {
      status_ = "silent: " + first;
      logWarning("no sound device: the game plays without sound (" + first + ")");
      return;
    }
    logWarning("no sound device: the game plays without sound (" + first + ")");
  }
  open_ = true;
  SDL_PauseAudioDevice(device_, 0);
  const char* driver = SDL_GetCurrentAudioDriver();
  status_ = driver ? driver : "unknown";
}

SdlMixer::~SdlMixer() {
  if (!open_) return;
  // Closing waits for the callback to return; the clips go after.
  SDL_CloseAudioDevice(device_);
  clips_.clear();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::int16_t> SdlMixer::resample(const std::int16_t* in, std::size_t count, int channels,
                                             float pitch) {
  pitch = std::clamp(pitch, 0.05f, 8.0f);
  std::size_t outCount = count > 0 ? static_cast<std::size_t>(std::floor((count - 1) / pitch)) + 1 : 0;
  std::vector<std::int16_t> out(outCount * channels);
  for (std::size_t i = 0; i < outCount; ++i) {
    double at = i * double(pitch);
    std::size_t i0 = std::min(static_cast<std::size_t>(at), count - 1);
    std::size_t i1 = std::min(i0 + 1, count - 1);
    double k = at - double(i0);
    for (int c = 0; c < channels; ++c) {
      double a = in[i0 * channels + c], b = in[i1 * channels + c];
      out[i * channels + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * k));
    }
  }
  return out;
}

bool SdlMixer::loadWav(const std::string& file, MixClip& into, std::string& why) const {
  SDL_AudioSpec clipFormat{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.c_str(), &clipFormat, &data, &length)) {
    why = SDL_GetError();
    return false;
  }
  SDL_AudioCVT cvt{};
  if (SDL_BuildAudioCVT(&cvt, clipFormat.format, clipFormat.channels, clipFormat.freq, deviceFormat_.format,
                        deviceFormat_.channels, deviceFormat_.freq) < 0) {
    why = SDL_GetError();
    SDL_FreeWAV(data);
    return false;
  }
  std::vector<Uint8> bytes(static_cast<std::size_t>(length) *
                           static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
  std::copy(data, data + length, bytes.begin());
  SDL_FreeWAV(data);
  cvt.buf = bytes.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    why = SDL_GetError();
    return false;
  }
  std::size_t converted = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
  // Whole frames only, so that channels never swap at a loop's wrap.
  std::size_t frameBytes = sizeof(std::int16_t) * deviceFormat_.channels;
  converted -= converted % frameBytes;
  into.samples.resize(converted / sizeof(std::int16_t));
  std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(converted),
            reinterpret_cast<Uint8*>(into.samples.data()));
  return true;
}

const MixClip* SdlMixer::clipFor(const std::string& file, float pitch) {
  int key = pitchKey(pitch);
  if (auto it = clips_.find({file, key}); it != clips_.end()) return &it->second;
  if (failed_.count(file)) return nullptr;
  auto base = clips_.find({file, 100});
  if (base == clips_.end()) {
    MixClip loaded;
    std::string why;
    if (!loadWav(file, loaded, why)) {
      failed_[file] = true;
      logWarning("cannot play " + file + ": " + why);
      return nullptr;
    }
    base = clips_.emplace(std::make_pair(file, 100), std::move(loaded)).first;
  }
  if (key == 100) return &base->second;
  int channels = deviceFormat_.channels;
  std::size_t frames = base->second.samples.size() / static_cast<std::size_t>(channels);
  MixClip& c = clips_[{file, key}];
  c.samples = resample(base->second.samples.data(), frames, channels, key / 100.0f);
  return &c;
}

bool SdlMixer::owns(int channel, const MixClip* clip) const {
  if (channel < 0 || !clip) return false;
  DeviceLock lock(device_);
  return mix_.clipOf(channel) == clip;
}

int SdlMixer::volumeOf(int channel) const {
  DeviceLock lock(device_);
  return mix_.volume(channel);
}

bool SdlMixer::channelPlaying(int channel) const {
  DeviceLock lock(device_);
  return mix_.playing(channel);
}

int SdlMixer::freeSourceChannel() const {
  for (int ch = 0; ch < kSourceChannels; ++ch) {
    bool taken = false;
    for (auto& [s, v] : voices_) taken = taken || v.channel == ch;
    if (!taken) return ch;
  }
  return -1;
}

void SdlMixer::halt(int channel) {
  DeviceLock lock(device_);
  mix_.halt(channel);
}

void SdlMixer::setVolume(int channel, int volume) {
  DeviceLock lock(device_);
  mix_.setVolume(channel, volume);
}

void SdlMixer::silence(Voice& v) {
  if (v.playing && v.channel >= 0) halt(v.channel);
  v.playing = false;
  for (auto& s : v.shots)
    if (owns(s.channel, s.clip)) halt(s.channel);
  v.shots.clear();
}

void SdlMixer::update(Runtime& runtime) {
  if (!open_) return;
  // The window in the background: the device pauses where it is, and the
  // model (which stands still too) is not followed until the window returns.
  if (windowInBackground() != pausedInBackground_) {
    pausedInBackground_ = !pausedInBackground_;
    SDL_PauseAudioDevice(device_, pausedInBackground_ ? 1 : 0);
  }
  if (pausedInBackground_) return;
  for (auto& [s, v] : voices_) v.seen = false;
  for (AudioChannel* a : sources_.in(runtime)) {
    if (a->destroyed()) continue;
    Voice& v = voices_[a];
    if (v.source.get() != a) {
      // A new source, or a new one at the address of one that is gone.
      silence(v);
      v = Voice{};
      v.source = a;
    }
    // A source that found every channel taken tries again each frame.
    if (v.channel < 0) v.channel = freeSourceChannel();
    v.seen = true;
    bool live = a->runsEachFrame();
    // A live source's clip is made ready (loaded, and resampled to its pitch)
    // before it is asked to play, so that a press starts it without the load:
    // the cost falls on the frame the source appears (a pad opening), not on
    // the frame of the press.
    if (live && !a->clip.file.empty()) clipFor(a->clip.file, a->pitch);
    bool want = live && a->isPlaying() && !a->clip.file.empty() && v.channel >= 0;
    if (want) {
      bool restart = !v.playing || v.serial != a->playSerial() || v.file != a->clip.file;
      if (restart) {
        const MixClip* clip = clipFor(a->clip.file, a->pitch);
        v.serial = a->playSerial();
        v.file = a->clip.file;
        v.clip = clip;
        v.playing = clip && !clip->samples.empty();
        if (v.playing) {
          DeviceLock lock(device_);
          mix_.play(v.channel, clip, a->loop);
        }
      }
      if (v.playing) setVolume(v.channel, mixVolume(a->volume * a->gain));
    } else if (v.playing) {
      if (v.channel >= 0) halt(v.channel);
      v.playing = false;
    }
    // One-shots: new ones start, and all follow the source's volume.
    const auto& shots = a->onceSounds();
    std::vector<bool> kept(v.shots.size(), false);
    for (const OnceSound& s : shots) {
      // The same clip started twice in one frame is two shots: match each once.
      auto it = v.shots.begin();
      for (; it != v.shots.end(); ++it)
        if (!kept[it - v.shots.begin()] && it->startedAt == s.startedAt && it->path == s.clip.path) break;
      if (it != v.shots.end()) {
        kept[it - v.shots.begin()] = true;
        if (owns(it->channel, it->clip)) setVolume(it->channel, mixVolume(a->volume * a->gain * s.volume));
        continue;
      }
      if (!live || s.clip.file.empty()) continue;
      const MixClip* clip = clipFor(s.clip.file, a->pitch);
      int ch = -1;
      if (clip) {
        DeviceLock lock(device_);
        ch = mix_.playOnIdle(kSourceChannels, clip);
        if (ch >= 0) mix_.setVolume(ch, mixVolume(a->volume * a->gain * s.volume));
      }
      v.shots.push_back({s.startedAt, s.clip.path, ch, clip});
      kept.push_back(true);
    }
    // A one-shot the model dropped ends on its own, unless the source was
    // switched off: then it stops now.
    for (std::size_t i = v.shots.size(); i-- > 0;)
      if (!kept[i]) {
        if (!live && owns(v.shots[i].channel, v.shots[i].clip)) halt(v.shots[i].channel);
        v.shots.erase(v.shots.begin() + i);
      }
  }
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (!it->second.seen) {
      silence(it->second);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

int SdlMixer::channelOf(const AudioChannel& source) const {
  auto it = voices_.find(&source);
  if (it == voices_.end() || !it->second.playing || !owns(it->second.channel, it->second.clip)) return -1;
  return it->second.channel;
}

int SdlMixer::oneShotsPlaying(const AudioChannel& source) const {
  auto it = voices_.find(&source);
  if (it == voices_.end()) return 0;
  int n = 0;
  for (auto& s : it->second.shots) n += owns(s.channel, s.clip);
  return n;
}

}  // namespace sino
