#pragma once
#include <string>

#include "engine/time/date_time.h"

namespace engine {

// One notification waiting for its time: what it says, its icons (resource names without the
// ".png") and the channel it is sent on.
struct ScheduledNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  DateTime fireTime{0, DateTime::Kind::Local};  // local date and time
  std::string channel;

  friend bool operator==(const ScheduledNotification&, const ScheduledNotification&) = default;
};

}  // namespace engine
