/*
 * Prints the reminders kept in a data folder's preference store, as tab-separated time, title and
 * text. It opens the store as the prefs command does but never claims the folder.
 */
#include "app/reminders_command.h"

#include <fmt/format.h>

#include <string>

#include "app/run_game.h"
#include "engine/platform/notification_service.h"
#include "engine/platform/platform_services.h"

namespace brimlo::app {
namespace {

// A reminder's text may hold line feeds; each reminder keeps to one line of the listing.
std::string OnOneLine(std::string text) {
  // The search resumes past the two characters just written: in "a", line feed, "b" the feed at 1
  // becomes a backslash and an n, and the search goes on at 3.
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
    text.replace(at, 1, "\\n");
  return text;
}

}  // namespace

int RunRemindersCommand(const Options& options) {
  const auto folder = DataFolderOf(options);
  if (!folder) return 1;
  auto platform = OpenPlatform(options, *folder);
  if (!platform) return 1;
  const auto schedule = engine::NotificationService::ReadSchedule(platform->Prefs());
  if (schedule.empty()) fmt::print("No reminders are scheduled\n");
  for (const engine::ScheduledNotification& reminder : schedule)
    fmt::print("{}\t{}\t{}\n", reminder.fireTime.ToMinuteText(), OnOneLine(reminder.title),
               OnOneLine(reminder.text));
  return 0;
}

}  // namespace brimlo::app
