#pragma once
#include <string>

namespace brimlo {

// A countdown as the shop shows it, "{0:00}:{1:00}:{2:00}" (hours in full, minutes, seconds). It
// reads the whole seconds left after the running one, as a clock ticking under the label does: a
// 3-hour wait shows 02:59:59 at its first moment and 00:00:00 through its last second. The time left
// is taken to the millisecond, so that the rounding of two clock readings cannot add a second.
std::string CountdownText(double remainingSeconds);

}  // namespace brimlo
