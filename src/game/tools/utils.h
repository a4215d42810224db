#pragma once
#include <string>

#include "engine/time/date_time.h"
#include "game/tools/tools.h"

namespace Torvik::Tools {

// Splitting seconds into clock parts and the game's time formats, "{0:00}:{1:00}" and
// "{0:0}:{1:00}:{2:00}". Negative values keep their sign on every part, as truncating division
// gives them: -5 minutes read "-05:00".
class Utils {
 public:
  Utils() = delete;

  static double ConvertToUnixTime(const engine::DateTime& time) { return Tools::ConvertToUnixTime(time); }
  static engine::DateTime ConvertFromUnixTime(double timeStamp) {
    return Tools::ConvertFromUnixTime(timeStamp);
  }

  static int GetHours(float totalSeconds);    // whole hours
  static int GetMinutes(float totalSeconds);  // minutes past the hour
  static int GetSeconds(float totalSeconds);  // seconds past the minute

  // Minutes as "2:05:00" from an hour on, else as "45:00" (minutes and a zero second count).
  static std::string FormatTime(int timeMinute);
  // Seconds as "1:02:03" from an hour on, else as "02:03".
  static std::string FormatTimeSecond(int timeSecond);
};

}  // namespace Torvik::Tools
