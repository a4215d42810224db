#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/preference_store.h"
#include "engine/platform/scheduled_notification.h"

namespace engine {

class DesktopReminderTimers;  // the desktop's side of the reminders, set up by the program

// A channel that notifications are sent on; a notification on an unregistered channel is refused.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 0;  // 0 to 4, 4 the most urgent
};

// The machine's local notifications. The schedule is kept in the preference store, so it outlives
// the game and can be read by `brimlo reminders list`; where the desktop has a user service manager
// each scheduled notification is also handed to it as a timer.
class NotificationService {
 public:
  static constexpr const char* kScheduleKey = "scheduled_notifications";

  explicit NotificationService(PreferenceStore& prefs);
  ~NotificationService();
  // From now on each scheduled notification is also handed to these timers.
  void HandOverToDesktop(std::unique_ptr<DesktopReminderTimers> timers);

  void RegisterChannel(NotificationChannel channel);
  // The desktop offers no way to take back a notification already shown: nothing to do there.
  void CancelAllDisplayed() {}
  void CancelAllScheduled();
  // False, logged, when the channel is not registered or the schedule cannot be stored.
  bool Schedule(const ScheduledNotification& notification);
  std::vector<ScheduledNotification> Scheduled() const { return ReadSchedule(prefs_); }

  // The stored schedule in firing order. A stored value that cannot be read is logged and counts as
  // no schedule; an entry that cannot be read is logged and left out.
  static std::vector<ScheduledNotification> ReadSchedule(const PreferenceStore& prefs);

 private:
  PreferenceStore& prefs_;
  std::map<std::string, NotificationChannel, std::less<>> channels_;
  std::unique_ptr<DesktopReminderTimers> desktop_;
};

}  // namespace engine
