#pragma once
#include <cstdint>
#include <string>

namespace engine {

// A calendar moment, held as seconds since 2000-01-01 00:00:00 on its own clock (local or UTC): the
// game's stored timestamps use exactly this count, so converting is a plain read.
class DateTime {
 public:
  enum class Kind { Local, Utc };

  DateTime() = default;
  DateTime(double secondsSince2000, Kind kind) : seconds_(secondsSince2000), kind_(kind) {}
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, double second = 0,
                            Kind kind = Kind::Utc);

  double SecondsSince2000() const { return seconds_; }
  Kind GetKind() const { return kind_; }
  int Year() const;
  int Month() const;      // 1 to 12
  int Day() const;        // 1 to 31
  int DayOfYear() const;  // 1 to 366
  int DayOfWeek() const;  // 0 = Sunday to 6 = Saturday
  int Hour() const;
  int Minute() const;
  int Second() const;
  DateTime AddSeconds(double s) const { return {seconds_ + s, kind_}; }
  DateTime Date() const;             // midnight of the same day
  std::string ToIso8601() const;     // 2026-12-22T14:00:00Z for UTC, no zone letter for local time
  std::string ToMinuteText() const;  // 2026-12-22 14:00, as people read a time of day

  friend bool operator==(const DateTime&, const DateTime&) = default;

 private:
  struct Civil {
    int year, month, day;
  };
  Civil CivilDate() const;
  int64_t WholeDays() const;
  double SecondOfDay() const;

  double seconds_ = 0;
  Kind kind_ = Kind::Utc;
};

}  // namespace engine
