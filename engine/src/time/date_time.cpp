/*
 * Holds a moment as seconds since 2000-01-01 00:00 and works out calendar fields on request. The
 * count is split into whole days and the second of the day, and the days are converted through a
 * count from 1970. The kind is only a label: it takes no part in the arithmetic.
 */
#include "engine/time/date_time.h"

#include <fmt/format.h>
#include <cmath>

namespace engine {
namespace {

constexpr double kDay = 86400.0;
// Days from 1970-01-01 to 2000-01-01.
constexpr int64_t kDaysTo2000 = 10957;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years run from March here, so January and February belong to the year before and a leap day
  // comes last.
  y -= m <= 2;
  // Rounds down for negative years too: year -1 falls in era -1 as its year 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 2000-03-01, era is 5 and doe is 0, giving 5 * 146097 - 719468 = 11017, which is 10957 plus
  // the 60 days of January and February 2000.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, with the same eras and March-based years.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing. On the last day of an era, 146096, this gives 145999
  // / 365 = 399; without the final term it would give 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // Month 0 is March, so 10 and 11 are January and February, which belong to the next calendar
  // year.
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2));
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, double second, Kind kind) {
  int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kDaysTo2000;
  // The time parts are simply added, so hour 24 gives midnight of the next day.
  return {static_cast<double>(days) * kDay + hour * 3600.0 + minute * 60.0 + second, kind};
}

int64_t DateTime::WholeDays() const {
  // Floor, not truncation: one second before 2000 is day -1 with second of day 86399, rather than
  // day 0 with a negative second.
  return static_cast<int64_t>(std::floor(seconds_ / kDay));
}
double DateTime::SecondOfDay() const {
  return seconds_ - static_cast<double>(WholeDays()) * kDay;
}

DateTime::Civil DateTime::CivilDate() const {
  Civil c{};
  CivilFromDays(WholeDays() + kDaysTo2000, c.year, c.month, c.day);
  return c;
}

int DateTime::Year() const {
  return CivilDate().year;
}
int DateTime::Month() const {
  return CivilDate().month;
}
int DateTime::Day() const {
  return CivilDate().day;
}
int DateTime::DayOfYear() const {
  Civil c = CivilDate();
  return static_cast<int>(
      DaysFromCivil(c.year, static_cast<unsigned>(c.month), static_cast<unsigned>(c.day)) -
      DaysFromCivil(c.year, 1, 1) + 1);
}
int DateTime::DayOfWeek() const {
  // 2000-01-01 was a Saturday.
  constexpr int64_t kSaturday = 6;
  // The remainder of a negative number is negative, hence the + 7: day -7 gives -1, then 6, a
  // Saturday again. Day 1 gives 0, so Sunday is 0.
  return static_cast<int>(((WholeDays() + kSaturday) % 7 + 7) % 7);
}
int DateTime::Hour() const {
  return static_cast<int>(SecondOfDay() / 3600.0);
}
int DateTime::Minute() const {
  return static_cast<int>(std::fmod(SecondOfDay(), 3600.0) / 60.0);
}
int DateTime::Second() const {
  return static_cast<int>(std::fmod(SecondOfDay(), 60.0));
}
DateTime DateTime::Date() const {
  return {static_cast<double>(WholeDays()) * kDay, kind_};
}

// Fractions of a second are cut off, not rounded. A local time gets no suffix, so its offset
// cannot be read from the text.
std::string DateTime::ToIso8601() const {
  Civil c = CivilDate();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", c.year, c.month, c.day, Hour(), Minute(),
                     Second(), kind_ == Kind::Utc ? "Z" : "");
}

std::string DateTime::ToMinuteText() const {
  Civil c = CivilDate();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", c.year, c.month, c.day, Hour(), Minute());
}

}  // namespace engine
