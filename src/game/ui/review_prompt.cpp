/*
 * Searches the scene for the review manager at each request, so nothing has to be registered
 * first; the caller gets no result.
 */
#include "game/ui/review_prompt.h"

#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "game/services/review/r_manager.h"

namespace brimlo::ReviewPrompt {

void Request(engine::Runtime& runtime) {
  if (rManager* reviews = runtime.FindObjectOfType<rManager>()) {
    reviews->ShowRate();
    return;
  }
  engine::log::Info("Review asked for, but the scene has no review manager");
}

}  // namespace brimlo::ReviewPrompt
