/*
 * Writes the requested pulse length to the log, nothing more.
 */
#include "game/services/sound/vibration.h"

#include "engine/platform/log.h"

namespace brimlo {

void Vibration::Vibrate(int64_t milliseconds) {
  engine::log::Info("Vibrate {} ms", milliseconds);
}

}  // namespace brimlo
