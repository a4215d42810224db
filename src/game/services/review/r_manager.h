#pragma once
#include <memory>
#include <optional>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "game/services/review/review_service.h"

namespace brimlo {

// Asks the platform's review service for its rating dialog (see ReviewService). The game asks once
// per installation, when the first new item pack closes; failures are only logged.
class rManager : public engine::Component {
 public:
  // Without a service the desktop one is made when the component first becomes active.
  rManager() = default;
  explicit rManager(std::unique_ptr<ReviewService> service) : _rv(std::move(service)) {}

  // Starts RequestReview; nothing reports back.
  void ShowRate();
  // Whether a launch is under way (a token is held).
  bool Launching() const { return _rvInfo.has_value(); }

 protected:
  void Awake() override;

 private:
  engine::Routine RequestReview();

  std::unique_ptr<ReviewService> _rv;
  std::optional<ReviewInfo> _rvInfo;
};

}  // namespace brimlo
