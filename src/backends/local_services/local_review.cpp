/*
 * Keeps the whole review flow in one shared Core: the service and its prompts point at it, so the
 * counters, failure flags and card state are common to them. A prompt's call counts itself,
 * returns an unfinished operation and hands post a function that later fills in the result. A
 * launch that succeeds marks the card as shown; closeCard takes it down with the rating.
 */
#include "backends/local_services/local_review.h"

#include <string>

#include "api/system.h"

namespace sino {

struct LocalReview::Core {
  Post post;
  bool failRequest = false;
  bool failLaunch = false;
  int requests = 0;
  int launches = 0;
  ReviewCardState card;
};

namespace {

class LocalPrompt : public ReviewPrompt {
 public:
  explicit LocalPrompt(std::shared_ptr<LocalReview::Core> core) : core_(std::move(core)) {}

  std::shared_ptr<AsyncResult<ReviewTicket>> requestReview() override {
    auto op = std::make_shared<AsyncResult<ReviewTicket>>();
    auto& core = *core_;
    ++core.requests;
    // Reads and clears the flag in one step at the call, so exactly one request fails. A failed
    // request still uses up a number: if the first fails, the next ticket is "review-2".
    bool fail = std::exchange(core.failRequest, false);
    auto error = error_;
    core.post([op, fail, error, n = core.requests] {
      *error = fail ? ReviewError::Request : ReviewError::None;
      if (fail) {
        op->error = reviewErrorName(ReviewError::Request);
        op->state = AsyncOp::State::Faulted;
      } else {
        op->value.token = "review-" + std::to_string(n);
        op->state = AsyncOp::State::Completed;
      }
    });
    return op;
  }

  std::shared_ptr<AsyncOp> launchReview(const ReviewTicket& info) override {
    auto op = std::make_shared<AsyncOp>();
    auto& core = *core_;
    ++core.launches;
    // The exchange stands left of the ||, so a launch with an empty token also spends the flag;
    // swapped, the flag would stay set for a later launch.
    bool fail = std::exchange(core.failLaunch, false) || info.token.empty();
    auto error = error_;
    // Held weakly so a waiting completion does not keep Core alive; if Core has gone, the launch
    // still completes, without a card.
    std::weak_ptr<LocalReview::Core> weak = core_;
    core.post([op, fail, error, weak] {
      *error = fail ? ReviewError::Launch : ReviewError::None;
      if (fail) {
        op->error = reviewErrorName(ReviewError::Launch);
        op->state = AsyncOp::State::Faulted;
        return;
      }
      if (auto c = weak.lock()) c->card = {true, 0};
      op->state = AsyncOp::State::Completed;
    });
    return op;
  }

  ReviewError lastError() const override { return *error_; }

 private:
  std::shared_ptr<LocalReview::Core> core_;
  // Shared with the completions on their way, which may outlive the prompt.
  std::shared_ptr<ReviewError> error_ = std::make_shared<ReviewError>(ReviewError::None);
};

}  // namespace

LocalReview::LocalReview(Post post, Platform platform)
    : core_(std::make_shared<Core>()), platform_(platform) {
  core_->post = std::move(post);
}

LocalReview::~LocalReview() = default;

std::unique_ptr<ReviewPrompt> LocalReview::makePrompt() {
  if (platform_ != Platform::Android) return nullptr;
  return std::make_unique<LocalPrompt>(core_);
}

void LocalReview::failNextRequest() {
  core_->failRequest = true;
}
void LocalReview::failNextLaunch() {
  core_->failLaunch = true;
}
int LocalReview::requests() const {
  return core_->requests;
}
int LocalReview::launches() const {
  return core_->launches;
}
const ReviewCardState& LocalReview::card() const {
  return core_->card;
}

bool LocalReview::closeCard(int stars) {
  if (!core_->card.shown) return false;
  core_->card = {false, stars};
  log(stars > 0 ? "review: rated " + std::to_string(stars) + " stars" : std::string("review: not now"));
  return true;
}

}  // namespace sino
