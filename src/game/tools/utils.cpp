/*
 * Splits a time into hours, minutes and seconds and writes it through Clock, which leaves the
 * hours out when they are zero.
 */
#include "game/tools/utils.h"

#include <fmt/format.h>
#include <cmath>
#include <cstdint>

namespace Torvik::Tools {
namespace {

// A number padded to `digits` digits with the sign in front, as the patterns "0" and "00" write it.
std::string Digits(int value, int digits) {
  // Widened first, as negating the lowest int would overflow. The sign stays outside the padding,
  // so -5 at two digits gives "-05".
  const int64_t wide = value;
  return fmt::format("{}{:0{}}", wide < 0 ? "-" : "", wide < 0 ? -wide : wide, digits);
}

std::string Clock(int hours, int minutes, int seconds) {
  if (hours != 0) return fmt::format("{}:{}:{}", Digits(hours, 1), Digits(minutes, 2), Digits(seconds, 2));
  return fmt::format("{}:{}", Digits(minutes, 2), Digits(seconds, 2));
}

}  // namespace

int Utils::GetHours(float totalSeconds) {
  return Tools::ToInt(totalSeconds / 3600);
}
int Utils::GetMinutes(float totalSeconds) {
  return Tools::ToInt(std::fmod(totalSeconds / 60, 60.0f));
}
int Utils::GetSeconds(float totalSeconds) {
  return Tools::ToInt(std::fmod(totalSeconds, 60.0f));
}

std::string Utils::FormatTime(int timeMinute) {
  return Clock(timeMinute / 60, timeMinute % 60, 0);
}

std::string Utils::FormatTimeSecond(int timeSecond) {
  const int hours = timeSecond / 3600;
  // 3723 seconds give 1 hour, 62 - 60 = 2 minutes and 3 seconds: "1:02:03".
  return Clock(hours, timeSecond / 60 - hours * 60, timeSecond % 60);
}

}  // namespace Torvik::Tools
