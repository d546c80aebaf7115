/*
 * Mirrors the local review service's card state onto a scene object every frame, and passes button
 * presses back to it through closeCard.
 */
#include "backends/local_services/review_card.h"

#include "api/describe.h"
#include "api/review.h"
#include "backends/local_services/local_review.h"

namespace sino {

LocalReview* ReviewCard::service() const {
  return dynamic_cast<LocalReview*>(&scene().services().review());
}

void ReviewCard::eachFrame(float) {
  LocalReview* local = service();
  bool up = local && local->card().shown;
  // Changes visibility only when it differs from the state, so a press hides the card at the next
  // eachFrame.
  if (SceneObject* c = card.get(); c && c->shown() != up) c->setShown(up);
}

void ReviewCard::Rate(std::int32_t stars) {
  if (LocalReview* local = service(); local && stars >= 1 && stars <= 5) local->closeCard(stars);
}

void ReviewCard::NotNow() {
  if (LocalReview* local = service()) local->closeCard(0);
}

void ReviewCard::describe(Describe<ReviewCard>& d) {
  d.field<&ReviewCard::card>("card").op<&ReviewCard::Rate>("Rate").op<&ReviewCard::NotNow>("NotNow");
}

}  // namespace sino
