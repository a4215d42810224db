/*
 * Both calls return operations that are already marked done, so a caller that checks isDone first
 * has nothing to wait for, and the empty error reads as success.
 */
#include "game/services/review/review_service.h"

#include "engine/platform/log.h"

namespace brimlo {

std::shared_ptr<ReviewFlowRequest> DesktopReviewService::RequestReviewFlow() {
  auto request = std::make_shared<ReviewFlowRequest>();
  request->result = ReviewInfo{"desktop"};
  request->isDone = true;
  return request;
}

std::shared_ptr<ReviewOperation> DesktopReviewService::LaunchReviewFlow(const ReviewInfo&) {
  engine::log::Info("In-app review: the store's rating dialog would show now");
  auto launch = std::make_shared<ReviewOperation>();
  launch->isDone = true;
  return launch;
}

}  // namespace brimlo
