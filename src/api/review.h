// The store review service: request, then launch, the in-app review flow.
#pragma once

#include <memory>
#include <string>

#include "api/async.h"

namespace sino {

// Why a step of the review prompt failed.
enum class ReviewError { None, Request, Launch };
// The error's name, as the game writes it to the log ("RequestFailed").
const char* reviewErrorName(ReviewError error);

struct ReviewTicket {
  std::string token;
};

// The review manager. Both steps complete later, on the main thread: a
// request faults or completes with the ticket the launch needs; a completed
// launch means the prompt was handed to the store (whether the player rated
// is never reported). `lastError` names what the last step that ended
// reported.
class ReviewPrompt {
 public:
  virtual ~ReviewPrompt() = default;
  virtual std::shared_ptr<AsyncResult<ReviewTicket>> requestReview() = 0;
  virtual std::shared_ptr<AsyncOp> launchReview(const ReviewTicket& info) = 0;
  virtual ReviewError lastError() const = 0;
};

class ReviewService {
 public:
  virtual ~ReviewService() = default;
  // Null where the platform has no store review (everywhere but the phone).
  virtual std::unique_ptr<ReviewPrompt> makePrompt() = 0;
};

}  // namespace sino
