#pragma once
#include <cstdint>

namespace brimlo {

// The device's vibrator. On the desktop there is none: a pulse becomes a log line.
class Vibration {
 public:
  static void Vibrate(int64_t milliseconds);
};

}  // namespace brimlo
