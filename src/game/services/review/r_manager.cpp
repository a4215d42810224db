/*
 * Runs the rating flow as one routine: it asks the service for a token, waits, launches with that
 * token, waits again, and logs whichever step fails.
 */
#include "game/services/review/r_manager.h"

#include "engine/platform/log.h"

namespace brimlo {
namespace {

// Resumes when the service marks the operation done.
engine::Routine WaitDone(std::shared_ptr<ReviewOperation> operation) {
  if (operation->isDone) co_return;
  engine::WaitUntil done([operation] { return operation->isDone; });
  co_await done;
}

}  // namespace

void rManager::Awake() {
  if (!_rv) _rv = std::make_unique<DesktopReviewService>();
}

void rManager::ShowRate() {
  StartRoutine(RequestReview());
}

engine::Routine rManager::RequestReview() {
  engine::log::Info("Review manager");
  const std::shared_ptr<ReviewFlowRequest> request = _rv->RequestReviewFlow();
  co_await WaitDone(request);
  // A request can finish without an error and still carry no token, and dereferencing an empty
  // result below would be undefined.
  if (!request->error.empty() || !request->result) {
    engine::log::Warning("requestFlowOperation{}", request->error);
    co_return;
  }
  _rvInfo = request->result;
  const std::shared_ptr<ReviewOperation> launch = _rv->LaunchReviewFlow(*_rvInfo);
  co_await WaitDone(launch);
  // Dropped on failure as well as success, so Launching() turns false once the launch is done.
  _rvInfo.reset();
  if (!launch->error.empty()) engine::log::Warning("lauchFlowOperratiom{}", launch->error);
}

}  // namespace brimlo
