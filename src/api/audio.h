// Sound clips and audio channels. The channel model advances with the frame
// clock; a device backend mixes what the model says is playing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/scene.h"

namespace sino {

// A sound clip: a resource by path ("audio/click") with its length.
struct SoundClip {
  std::string name;  // the resource name, e.g. "click"
  std::string path;  // the resource path without extension, e.g. "audio/click"
  std::string file;  // the file on disk, empty when there is none
  float length = 0;  // seconds
  explicit operator bool() const { return !path.empty(); }
  bool operator==(const SoundClip& o) const { return path == o.path; }
};

// One sound started over whatever the channel plays.
struct OnceSound {
  SoundClip clip;
  float volume = 1;
  double startedAt = 0;
  float elapsed = 0;
};

// An audio channel on a scene object.
class AudioChannel : public Component {
 public:
  static void describe(Describe<AudioChannel>& d);
  SoundClip clip;
  bool loop = false;
  float volume = 1;
  float pitch = 1;
  bool playWhenCreated = false;
  // The player's volume for this channel, 0..1 (a volume control sets it);
  // `volume` stays the game's own (switches, pauses). What is heard is
  // volume × gain.
  float gain = 1;

  void play();
  void stop();
  void playOnce(const SoundClip& shot, float volumeScale = 1);
  // Plays the clip at a resource path once over what the channel plays.
  void playClip(std::string path);
  bool isPlaying() const { return playing_; }
  float time() const { return position_; }  // seconds into the clip
  const std::vector<OnceSound>& onceSounds() const { return onceSounds_; }
  // Increases each time play() starts the clip from its beginning, so a mixer
  // can tell a restart from a clip that goes on.
  std::uint64_t playSerial() const { return playSerial_; }

  // Advances the model by `dt` seconds of game time.
  void advance(float dt);

  void onCreated() override;
  void onDisabled() override;

 private:
  bool playing_ = false;
  float position_ = 0;
  std::uint64_t playSerial_ = 0;
  std::vector<OnceSound> onceSounds_;
};

// What has been heard, for tests and the headless driver: every start of a
// clip on a channel, at what volume and pitch, and how long it played (the
// latest 10,000 of them).
struct PlayRecord {
  std::string channel;  // the channel object's name
  std::string clip;
  bool oneShot = false;
  double startedAt = 0;
  double stoppedAt = -1;  // -1 while it still plays
  float volume = 1;
  float pitch = 1;                       // the channel's pitch when it started
  const AudioChannel* source = nullptr;  // the channel itself (names repeat)
};
std::vector<PlayRecord>& playHistory();

}  // namespace sino
