#pragma once
#include <memory>
#include <optional>
#include <string>

namespace brimlo {

// The token of a review flow that the service agreed to show.
struct ReviewInfo {
  std::string token;
};

// One asynchronous call to the review service. The service marks it done on the game thread,
// with `error` the name of its error code, or empty on success.
struct ReviewOperation {
  bool isDone = false;
  std::string error;
};

struct ReviewFlowRequest : ReviewOperation {
  std::optional<ReviewInfo> result;  // set on success
};

// The platform's in-app review service: it is asked for a review flow, then to launch it. What the
// dialog shows, and whether it shows at all, is the service's decision.
class ReviewService {
 public:
  virtual ~ReviewService() = default;
  virtual std::shared_ptr<ReviewFlowRequest> RequestReviewFlow() = 0;
  virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

// The desktop has no store to rate in: the flow is granted at once and launching it writes a line to
// the log in place of the dialog.
class DesktopReviewService final : public ReviewService {
 public:
  std::shared_ptr<ReviewFlowRequest> RequestReviewFlow() override;
  std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;
};

}  // namespace brimlo
