#include "game/ui/countdown_text.h"

#include <fmt/format.h>
#include <cmath>
#include <cstdint>

namespace brimlo {

std::string CountdownText(double remainingSeconds) {
  const double left = std::ceil(std::round(remainingSeconds * 1000) / 1000) - 1;
  // Days of waiting (a clock set far back) still fit; nothing below zero shows.
  const int64_t whole = left > 0 ? static_cast<int64_t>(std::fmin(left, 1e15)) : 0;
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace brimlo
