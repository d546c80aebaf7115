// What the local store review flow puts on screen, drawn with the game's own
// widgets: a card over a dimmed game with five stars and "Not now". It shows
// while the review stand-in says its card is up, above every screen and
// popup; a star closes it with that rating, "Not now" closes it without.
// Nothing shows when the review service is not the local stand-in.
#pragma once

#include <cstdint>

#include "api/scene.h"

namespace sino {

class LocalReview;

class ReviewCard : public Behaviour {
 public:
  static void describe(Describe<ReviewCard>& d);
  Ref<SceneObject> card;  // the backdrop and the card on it

  void eachFrame(float dt) override;
  // A star's press, with its number of stars (1 to 5).
  void Rate(std::int32_t stars);
  // The "Not now" press.
  void NotNow();

 private:
  LocalReview* service() const;
};

}  // namespace sino
