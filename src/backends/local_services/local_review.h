// The store review service's local stand-in. It exists only on the phone
// platform: elsewhere `makePrompt` gives nothing, as a desktop has no store
// to rate in. A request completes at the start of the next frame with a
// ticket; a launch puts the review card on screen (a model that the
// window's `ReviewCard` draws: five stars and "Not now") and completes at
// the start of the next frame, whatever the player then does with the card.
// A script can make the next request or the next launch fail.
#pragma once

#include <functional>
#include <memory>

#include "api/review.h"
#include "api/system.h"

namespace sino {

struct ReviewCardState {
  bool shown = false;
  int stars = 0;  // the stars given when the card was closed by rating; 0 for "Not now"
};

class LocalReview : public ReviewService {
 public:
  using Post = std::function<void(std::function<void()>)>;

  // `platform` is the one the game runs as: only a phone makes prompts.
  LocalReview(Post post, Platform platform);
  ~LocalReview() override;
  LocalReview(const LocalReview&) = delete;
  LocalReview& operator=(const LocalReview&) = delete;

  std::unique_ptr<ReviewPrompt> makePrompt() override;

  // The next request / the next launch reports its error.
  void failNextRequest();
  void failNextLaunch();

  int requests() const;  // requests made in this run
  int launches() const;  // launches made in this run, failed ones included
  const ReviewCardState& card() const;
  // The card closes with `stars` (1 to 5) or, with 0, as "Not now"; false when none shows.
  bool closeCard(int stars);

  struct Core;

 private:
  std::shared_ptr<Core> core_;
  Platform platform_;
};

}  // namespace sino
