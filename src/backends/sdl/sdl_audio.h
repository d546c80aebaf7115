// The sound device side of the audio model: SDL's audio device, fed by its
// own callback from a ChannelMix on SDL's audio thread. Each frame it reads
// every live AudioChannel (clip, playing, play serial, volume, pitch, loop,
// one-shots) and makes the device match: one reserved mix channel per source
// for its clip, one-shots on the free channels. Clips are WAV files, read and
// converted to the device's format once. Pitch is applied by
// resampling the clip once per clip and pitch (in steps of 0.01), when the
// clip starts; a pitch change while a clip plays is heard from its next start.
// Every live source's clip is loaded and resampled as soon as the source is
// seen, so a start never waits for the file.
//
// When no sound device opens, it tries the dummy driver, and failing that
// stays silent; the model runs on either way. It never blocks the frame.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "api/audio.h"
#include "backends/sdl/sdl_channel_mix.h"
#include "engine/components_of.h"
#include "engine/runtime.h"

namespace sino {

class SdlMixer {
 public:
  // Reserved, one per AudioChannel: room for a full sound pad (a dozen
  // buttons, each its own channel) beside the game's own channels.
  static constexpr int kSourceChannels = 24;
  static constexpr int kChannels = 48;  // the rest plays one-shots

  SdlMixer();
  ~SdlMixer();
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  bool open() const { return open_; }
  // The audio driver in use, or why there is none.
  const std::string& status() const { return status_; }

  // Makes the device play what the model says; once per frame.
  void update(Runtime& runtime);

  // The mixer channel playing `source`'s clip, or -1.
  int channelOf(const AudioChannel& source) const;
  // One-shots the device is playing for `source`.
  int oneShotsPlaying(const AudioChannel& source) const;
  // The volume (0..ChannelMix::kMaxVolume) of a mix channel, and whether it
  // plays (a paused device keeps its channels playing).
  int volumeOf(int channel) const;
  bool channelPlaying(int channel) const;

  // Linear resampling of interleaved 16-bit frames: `pitch` 2 plays twice as
  // fast (half as many frames).
  static std::vector<std::int16_t> resample(const std::int16_t* frames, std::size_t count, int channels,
                                            float pitch);

 private:
  struct Shot {
    double startedAt;
    std::string path;
    int channel;
    const MixClip* clip;
  };
  struct Voice {
    Ref<AudioChannel> source;
    int channel = -1;
    bool playing = false;
    std::uint64_t serial = 0;
    std::string file;
    const MixClip* clip = nullptr;
    std::vector<Shot> shots;
    bool seen = false;
  };

  static void fill(void* self, Uint8* stream, int bytes);
  bool openDevice(std::string& why);
  const MixClip* clipFor(const std::string& file, float pitch);
  bool loadWav(const std::string& file, MixClip& into, std::string& why) const;
  bool owns(int channel, const MixClip* clip) const;
  void halt(int channel);
  void setVolume(int channel, int volume);
  void silence(Voice& v);
  int freeSourceChannel() const;

  bool open_ = false;
  bool pausedInBackground_ = false;  // the device paused while the window is away
  std::string status_;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec deviceFormat_{};
  // Read by the callback on SDL's audio thread: every other use holds the
  // device's lock.
  ChannelMix mix_{kChannels};
  // Clips by file and pitch step; map nodes stay put, so the mix may point
  // into them until the device is closed.
  std::map<std::pair<std::string, int>, MixClip> clips_;
  std::map<std::string, bool> failed_;
  std::map<const AudioChannel*, Voice> voices_;
  ComponentsOf<AudioChannel> sources_;
};

}  // namespace sino
