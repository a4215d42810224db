#pragma once
#include "engine/time/date_time.h"

namespace engine {

// Wall-clock time for day rules, timers, quotas and reminders; tests inject a ManualClock.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double UnixSeconds() const = 0;                      // seconds since 1970-01-01 UTC
  virtual int UtcOffsetSeconds(double unixSeconds) const = 0;  // local time minus UTC at that moment
  DateTime UtcNow() const;
  DateTime Now() const;  // local time
};

class SystemClock final : public Clock {
 public:
  double UnixSeconds() const override;
  int UtcOffsetSeconds(double unixSeconds) const override;
};

// A clock that stands still until a test moves it.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(DateTime utc = DateTime::FromCivil(2026, 1, 1), int utcOffsetSeconds = 0);
  double UnixSeconds() const override { return unixSeconds_; }
  int UtcOffsetSeconds(double) const override { return offset_; }
  void SetUtc(DateTime utc);
  void SetLocal(DateTime local);  // sets the UTC moment at which local time reads `local`
  void Advance(double seconds) { unixSeconds_ += seconds; }
  void SetUtcOffset(int seconds) { offset_ = seconds; }

 private:
  double unixSeconds_;
  int offset_;
};

}  // namespace engine
