/*
 * Each activation starts a routine that waits out the delay and then despawns the object through
 * the pool.
 */
#include "game/tools/auto_deactive_after_delay.h"

#include "game/tools/smart_pool.h"

namespace Torvik::Tools {

void AutoDeActiveAfterDelay::OnEnable() {
  StartRoutine(AutoDeActive());
}

engine::Routine AutoDeActiveAfterDelay::AutoDeActive() {
  co_await engine::WaitSeconds(delay);
  SmartPool::Instance(GetRuntime()).Despawn(Object());
}

}  // namespace Torvik::Tools
