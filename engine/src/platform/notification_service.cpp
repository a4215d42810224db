/*
 * Keeps the scheduled notifications as one JSON array under a single preference key, and passes
 * each new one to the desktop timers once HandOverToDesktop has supplied them. Schedule reads the
 * whole list through ReadSchedule, adds one entry and writes everything back. Its channel must
 * have been registered before, and RegisterChannel records channels in this object alone, not in
 * the preferences.
 */
#include "engine/platform/notification_service.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/json_parse.h"
#include "engine/platform/log.h"
#include "platform/desktop_reminder_timers.h"

namespace engine {
namespace {

json::Value ToJson(const ScheduledNotification& n) {
  return {{"title", n.title},
          {"text", n.text},
          {"smallIcon", n.smallIcon},
          {"largeIcon", n.largeIcon},
          {"fireTime", n.fireTime.SecondsSince2000()},
          {"channel", n.channel}};
}

// The keys must match those ToJson writes. All six are required: one that is missing or of the
// wrong type rejects the entry, and ReadSchedule then drops that entry but keeps the others.
std::optional<ScheduledNotification> FromJson(const json::Value& entry) {
  if (!entry.is_object()) return std::nullopt;
  ScheduledNotification n;
  for (auto [key, field] :
       {std::pair{"title", &n.title}, std::pair{"text", &n.text}, std::pair{"smallIcon", &n.smallIcon},
        std::pair{"largeIcon", &n.largeIcon}, std::pair{"channel", &n.channel}}) {
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_string()) return std::nullopt;
    *field = found->get<std::string>();
  }
  const auto time = entry.find("fireTime");
  // A NaN time would break the ordering that the sort in ReadSchedule relies on.
  if (time == entry.end() || !time->is_number() || !std::isfinite(time->get<double>())) return std::nullopt;
  // ToJson stores the seconds without the kind, so a time read back is always Local.
  n.fireTime = DateTime(time->get<double>(), DateTime::Kind::Local);
  return n;
}

}  // namespace

NotificationService::NotificationService(PreferenceStore& prefs) : prefs_(prefs) {}

NotificationService::~NotificationService() = default;

void NotificationService::HandOverToDesktop(std::unique_ptr<DesktopReminderTimers> timers) {
  desktop_ = std::move(timers);
}

void NotificationService::RegisterChannel(NotificationChannel channel) {
  // The key needs its own copy because the channel is moved in the same call. Registering an id
  // again replaces the earlier channel.
  std::string id = channel.id;
  channels_.insert_or_assign(std::move(id), std::move(channel));
}

void NotificationService::CancelAllScheduled() {
  prefs_.DeleteKey(kScheduleKey);
  if (desktop_) desktop_->StopAll();
}

bool NotificationService::Schedule(const ScheduledNotification& notification) {
  if (!channels_.contains(notification.channel)) {
    log::Warning("A notification on the unregistered channel \"{}\" is not scheduled", notification.channel);
    return false;
  }
  json::Value list = json::Value::array();
  // Entries that ReadSchedule leaves out are not written back, so they are gone from the store
  // after this call.
  for (const ScheduledNotification& stored : ReadSchedule(prefs_)) list.push_back(ToJson(stored));
  list.push_back(ToJson(notification));
  // The store comes first: if it refuses the list, for example for its size, no timer is set and
  // the caller gets false.
  if (!prefs_.SetString(kScheduleKey, list.dump())) return false;
  // The size already counts the new entry: with two stored notifications it is 3.
  if (desktop_) desktop_->Hand(notification, static_cast<int>(list.size()));
  return true;
}

std::vector<ScheduledNotification> NotificationService::ReadSchedule(const PreferenceStore& prefs) {
  std::vector<ScheduledNotification> schedule;
  if (!prefs.HasKey(kScheduleKey)) return schedule;
  const std::optional<json::Value> stored = json::ParseLimited(prefs.GetString(kScheduleKey, ""));
  // Valid JSON that is not an array, such as an object, is treated like text that fails to parse.
  if (!stored || !stored->is_array()) {
    log::Warning("The stored notification schedule cannot be read; it counts as empty");
    return schedule;
  }
  for (const json::Value& entry : *stored) {
    if (auto n = FromJson(entry))
      schedule.push_back(std::move(*n));
    else
      log::Warning("A stored notification cannot be read and is left out");
  }
  // Earliest first; the stable sort leaves notifications with equal times in their stored order.
  std::stable_sort(schedule.begin(), schedule.end(), [](const auto& a, const auto& b) {
    return a.fireTime.SecondsSince2000() < b.fireTime.SecondsSince2000();
  });
  return schedule;
}

}  // namespace engine
