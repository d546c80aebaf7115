// The quiz controller as the floors below it see it: the app shell starts
// the game's play data once the player accepts the policy, and a reward
// button pressed without a connection lets the level in play put its clock
// away under the no-connection popup. The quiz controller registers itself
// as `instance` while it holds its scene instance.
#pragma once

namespace sino {

class QuizControl {
 public:
  // The quiz controller of the scene, or null.
  static inline QuizControl* instance = nullptr;

  virtual ~QuizControl() = default;
  virtual void JuegoStart() = 0;
  // A timed level that has started hides its clock.
  virtual void hideClockWhileOffline() = 0;
};

}  // namespace sino
