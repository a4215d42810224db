#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/scheduled_notification.h"

namespace engine {

// Hands reminders to the desktop's user service manager as transient timers that show them with
// notify-send, so that they appear while the game is not running. Whether a manager answers is asked
// once, on first use; where none does, nothing is handed over and one log line says so. The tools
// (systemctl, systemd-run) are looked up on PATH and run with argument vectors within a short limit;
// a tool that hangs or is missing ends the hand-over for the run.
class DesktopReminderTimers {
 public:
  static constexpr std::chrono::milliseconds kCommandLimit{2000};

  // `unitPrefix` names this game's timers ("<prefix>-reminder-<n>.timer"); the large icon is
  // `iconFolder`/<name>.png. The notifier is another program and takes the icon by its path, so
  // this is the one reader of the shipped files that needs their real folder
  // (BuiltInResourceFolder) rather than the game's AssetReader.
  DesktopReminderTimers(std::string unitPrefix, std::filesystem::path iconFolder)
      : unitPrefix_(std::move(unitPrefix)), iconFolder_(std::move(iconFolder)) {}

  // A prefix of the game's own for each data folder, so that two players' games on one desktop
  // leave each other's timers alone.
  static std::string UnitPrefixFor(const std::filesystem::path& dataFolder);

  // The `number`-th reminder of the schedule, from 1.
  void Hand(const ScheduledNotification& notification, int number);
  // Stops every timer of this game's prefix, and no other.
  void StopAll();

 private:
  bool ManagerAnswers();
  // Runs a tool; false when it failed. A tool that cannot start or hangs ends the hand-over.
  bool Run(const std::vector<std::string>& argv, std::string_view what);

  std::string unitPrefix_;
  std::filesystem::path iconFolder_;
  std::optional<bool> managerAnswers_;
};

}  // namespace engine
