// The store review service: request, then launch, the in-app review flow.
#pragma once

#include <memory>
#include <string>

#include "platform/async.h"

namespace sino {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, InvalidRequest, InvalidReviewInfo };

struct ReviewInfo {
  std::string token;
};

class ReviewManager {
 public:
  virtual ~ReviewManager() = default;
  virtual std::shared_ptr<AsyncResult<ReviewInfo>> RequestReviewFlow() = 0;
  virtual std::shared_ptr<AsyncOp> LaunchReviewFlow(const ReviewInfo& info) = 0;
  virtual ReviewErrorCode lastError() const = 0;
};

class ReviewService {
 public:
  virtual ~ReviewService() = default;
  // Null where the platform has no store review (everywhere but the phone).
  virtual std::unique_ptr<ReviewManager> CreateManager() = 0;
};

ReviewService& review();
void installReview(ReviewService* service);

}  // namespace sino
