/*
 * Turns Unix seconds into dates counted from 2000-01-01, in UTC or local time. The Unix time and
 * the UTC offset come from the system or are set by hand.
 */
#include "engine/time/clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
// 10957 days of 86400 s.
constexpr double kUnixTo2000 = 946684800.0;
}

DateTime Clock::UtcNow() const {
  return {UnixSeconds() - kUnixTo2000, DateTime::Kind::Utc};
}

DateTime Clock::Now() const {
  // Read once, so the time and its offset belong to the same moment.
  double unix = UnixSeconds();
  return {unix - kUnixTo2000 + UtcOffsetSeconds(unix), DateTime::Kind::Local};
}

double SystemClock::UnixSeconds() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetSeconds(double unixSeconds) const {
  // The offset is looked up for the given moment, so daylight saving time counts.
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<int>(local.tm_gmtoff);
}

ManualClock::ManualClock(DateTime utc, int utcOffsetSeconds)
    : unixSeconds_(utc.SecondsSince2000() + kUnixTo2000), offset_(utcOffsetSeconds) {}

void ManualClock::SetUtc(DateTime utc) {
  unixSeconds_ = utc.SecondsSince2000() + kUnixTo2000;
}
void ManualClock::SetLocal(DateTime local) {
  // With an offset of 3600, local 13:00 is stored as 12:00 UTC.
  unixSeconds_ = local.SecondsSince2000() + kUnixTo2000 - offset_;
}

}  // namespace engine
