// The sound device side of the audio model, over SDL2_mixer. Each frame it
// reads every live AudioChannel (clip, playing, play serial, volume, pitch,
// loop, one-shots) and makes the device match: one reserved mixer channel per
// source for its clip, one-shots on the free channels. Pitch is applied by
// resampling the clip once per clip and pitch (in steps of 0.01), when the
// clip starts; a pitch change while a clip plays is heard from its next start.
// Every live source's clip is loaded and resampled as soon as the source is
// seen, so a start never waits for the file.
//
// When no sound device opens, it tries the dummy driver, and failing that
// stays silent; the model runs on either way. It never blocks the frame.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "api/audio.h"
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

  // Linear resampling of interleaved 16-bit frames: `pitch` 2 plays twice as
  // fast (half as many frames).
  static std::vector<std::int16_t> resample(const std::int16_t* frames, std::size_t count, int channels,
                                            float pitch);

 private:
  struct Chunk {
    Mix_Chunk* chunk = nullptr;
    std::vector<std::int16_t> samples;  // the resampled sound, when pitched
  };
  struct Shot {
    double startedAt;
    std::string path;
    int channel;
    Mix_Chunk* chunk;
  };
  struct Voice {
    Ref<AudioChannel> source;
    int channel = -1;
    bool playing = false;
    std::uint64_t serial = 0;
    std::string file;
    Mix_Chunk* chunk = nullptr;
    std::vector<Shot> shots;
    bool seen = false;
  };

  Mix_Chunk* chunkFor(const std::string& file, float pitch);
  bool owns(int channel, Mix_Chunk* chunk) const;
  void silence(Voice& v);
  int freeSourceChannel() const;

  bool open_ = false;
  bool pausedInBackground_ = false;  // every mixer channel paused while the window is away
  std::string status_;
  int channels_ = 2;
  std::map<std::pair<std::string, int>, Chunk> chunks_;
  std::map<std::string, bool> failed_;
  std::map<const AudioChannel*, Voice> voices_;
  ComponentsOf<AudioChannel> sources_;
};

}  // namespace sino
