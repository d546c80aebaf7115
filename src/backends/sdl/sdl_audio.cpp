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
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

#ifdef SINO_HAVE_ALSA
// The sound library writes a line to the terminal for each device it fails
// to open (eight on a machine without a sound card); the game says once, in
// its own words, that it plays without sound.
void quietSoundLibrary(const char*, int, const char*, int, const char*, ...) {}
#endif

bool openDevice(std::string& why) {
#ifdef SINO_HAVE_ALSA
  snd_lib_error_set_handler(quietSoundLibrary);
#endif
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return false;
  }
  if (Mix_OpenAudioDevice(48000, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}
}  // namespace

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
  Mix_Init(MIX_INIT_OGG);
  int freq = 0, ch = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &ch);
  channels_ = ch > 0 ? ch : 2;
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(kSourceChannels);
  open_ = true;
  const char* driver = SDL_GetCurrentAudioDriver();
  status_ = driver ? driver : "unknown";
}

SdlMixer::~SdlMixer() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [key, c] : chunks_)
    if (c.chunk) Mix_FreeChunk(c.chunk);
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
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

Mix_Chunk* SdlMixer::chunkFor(const std::string& file, float pitch) {
  int key = pitchKey(pitch);
  if (auto it = chunks_.find({file, key}); it != chunks_.end()) return it->second.chunk;
  if (failed_.count(file)) return nullptr;
  Mix_Chunk* base = nullptr;
  if (auto it = chunks_.find({file, 100}); it != chunks_.end()) base = it->second.chunk;
  if (!base) {
    base = Mix_LoadWAV(file.c_str());
    if (!base) {
      failed_[file] = true;
      logWarning("cannot play " + file + ": " + Mix_GetError());
      return nullptr;
    }
    chunks_[{file, 100}].chunk = base;
  }
  if (key == 100) return base;
  Chunk& c = chunks_[{file, key}];
  std::size_t frames = base->alen / (sizeof(std::int16_t) * channels_);
  c.samples = resample(reinterpret_cast<const std::int16_t*>(base->abuf), frames, channels_, key / 100.0f);
  // The mixer plays the samples in place; they live as long as the chunk.
  c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.samples.data()),
                              static_cast<Uint32>(c.samples.size() * sizeof(std::int16_t)));
  return c.chunk;
}

bool SdlMixer::owns(int channel, Mix_Chunk* chunk) const {
  return channel >= 0 && chunk && Mix_Playing(channel) && Mix_GetChunk(channel) == chunk;
}

int SdlMixer::freeSourceChannel() const {
  for (int ch = 0; ch < kSourceChannels; ++ch) {
    bool taken = false;
    for (auto& [s, v] : voices_) taken = taken || v.channel == ch;
    if (!taken) return ch;
  }
  return -1;
}

void SdlMixer::silence(Voice& v) {
  if (v.playing && v.channel >= 0) Mix_HaltChannel(v.channel);
  v.playing = false;
  for (auto& s : v.shots)
    if (owns(s.channel, s.chunk)) Mix_HaltChannel(s.channel);
  v.shots.clear();
}

void SdlMixer::update(Runtime& runtime) {
  if (!open_) return;
  // The window in the background: the device pauses where it is, and the
  // model (which stands still too) is not followed until the window returns.
  if (windowInBackground() != pausedInBackground_) {
    pausedInBackground_ = !pausedInBackground_;
    if (pausedInBackground_)
      Mix_Pause(-1);
    else
      Mix_Resume(-1);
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
    if (live && !a->clip.file.empty()) chunkFor(a->clip.file, a->pitch);
    bool want = live && a->isPlaying() && !a->clip.file.empty() && v.channel >= 0;
    if (want) {
      bool restart = !v.playing || v.serial != a->playSerial() || v.file != a->clip.file;
      if (restart) {
        Mix_Chunk* chunk = chunkFor(a->clip.file, a->pitch);
        v.serial = a->playSerial();
        v.file = a->clip.file;
        v.chunk = chunk;
        v.playing = chunk && Mix_PlayChannel(v.channel, chunk, a->loop ? -1 : 0) >= 0;
      }
      if (v.playing) Mix_Volume(v.channel, mixVolume(a->volume * a->gain));
    } else if (v.playing) {
      if (v.channel >= 0) Mix_HaltChannel(v.channel);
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
        if (owns(it->channel, it->chunk)) Mix_Volume(it->channel, mixVolume(a->volume * a->gain * s.volume));
        continue;
      }
      if (!live || s.clip.file.empty()) continue;
      Mix_Chunk* chunk = chunkFor(s.clip.file, a->pitch);
      int ch = chunk ? Mix_PlayChannel(-1, chunk, 0) : -1;
      if (ch >= 0) Mix_Volume(ch, mixVolume(a->volume * a->gain * s.volume));
      v.shots.push_back({s.startedAt, s.clip.path, ch, chunk});
      kept.push_back(true);
    }
    // A one-shot the model dropped ends on its own, unless the source was
    // switched off: then it stops now.
    for (std::size_t i = v.shots.size(); i-- > 0;)
      if (!kept[i]) {
        if (!live && owns(v.shots[i].channel, v.shots[i].chunk)) Mix_HaltChannel(v.shots[i].channel);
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
  if (it == voices_.end() || !it->second.playing || !owns(it->second.channel, it->second.chunk)) return -1;
  return it->second.channel;
}

int SdlMixer::oneShotsPlaying(const AudioChannel& source) const {
  auto it = voices_.find(&source);
  if (it == voices_.end()) return 0;
  int n = 0;
  for (auto& s : it->second.shots) n += owns(s.channel, s.chunk);
  return n;
}

}  // namespace sino
