/*
 * Turns reminders into systemd user timers by running systemd-run, and cancels them with
 * systemctl. Hand and StopAll both ask ManagerAnswers first and then go through Run, which can
 * switch that answer to false for the rest of the run. Unit names are built from the prefix and
 * the reminder's number, so StopAll has to come before a new schedule reuses the numbers:
 * systemd-run refuses a name that is still loaded.
 */
#include "platform/desktop_reminder_timers.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/platform/log.h"
#include "platform/program_runner.h"

namespace engine {
namespace {

// The service manager expands "$NAME" in a command's arguments when it runs it; "$$" stands for a
// plain "$", so a title from outside reaches notify-send exactly as written.
std::string WithoutExpansion(std::string_view text) {
  // "Win $5" becomes "Win $$5", which the manager turns back into "Win $5".
  std::string plain;
  for (char c : text) {
    plain += c;
    if (c == '$') plain += '$';
  }
  return plain;
}

}  // namespace

std::string DesktopReminderTimers::UnitPrefixFor(const std::filesystem::path& dataFolder) {
  // FNV-1a: the same folder gives the same prefix in every run and on every build.
  uint32_t hash = 2166136261u;
  // The path is normalized first, so "/a/./b" and "/a/b" share a prefix. The unsigned char keeps
  // bytes above 127 from being sign-extended into the hash.
  for (unsigned char c : dataFolder.lexically_normal().string()) hash = (hash ^ c) * 16777619u;
  return fmt::format("brimlo-{:08x}", hash);
}

bool DesktopReminderTimers::ManagerAnswers() {
  // An empty optional means not asked yet; both answers are kept, so the probe runs once at most.
  if (!managerAnswers_) {
    managerAnswers_ = RunProgramWithin({"systemctl", "--user", "--quiet", "is-active", "default.target"},
                                       kCommandLimit) == ProgramEnd::Succeeded;
    if (!*managerAnswers_)
      log::Info("No user service manager answers: reminders are stored but not handed to the desktop");
  }
  return *managerAnswers_;
}

bool DesktopReminderTimers::Run(const std::vector<std::string>& argv, std::string_view what) {
  switch (RunProgramWithin(argv, kCommandLimit)) {
    case ProgramEnd::Succeeded:
      return true;
    // The tool ran and reported an error, so only this command is lost and later ones are still
    // tried.
    case ProgramEnd::Failed:
      log::Warning("{} failed: {}", argv.front(), what);
      return false;
    case ProgramEnd::NotStarted:
      log::Warning("{} cannot start: reminders are no longer handed to the desktop in this run",
                   argv.front());
      break;
    case ProgramEnd::TimedOut:
      log::Warning("{} did not end within {} ms: reminders are no longer handed to the desktop in this run",
                   argv.front(), kCommandLimit.count());
      break;
  }
  managerAnswers_ = false;
  return false;
}

void DesktopReminderTimers::Hand(const ScheduledNotification& notification, int number) {
  if (!ManagerAnswers()) return;
  const std::filesystem::path icon = iconFolder_ / (notification.largeIcon + ".png");
  // The "--" ends notify-send's options, so a title that starts with a dash is still shown as
  // text.
  Run({"systemd-run", "--user", "--quiet", "--collect",
       fmt::format("--unit={}-reminder-{}", unitPrefix_, number),
       "--on-calendar=" + notification.fireTime.ToMinuteText(), "--timer-property=AccuracySec=1min",
       "notify-send", "--app-name=Brimlo", "--icon=" + WithoutExpansion(icon.string()), "--",
       WithoutExpansion(notification.title), WithoutExpansion(notification.text)},
      fmt::format("the reminder of {} was not handed to the desktop", notification.fireTime.ToMinuteText()));
}

void DesktopReminderTimers::StopAll() {
  if (!ManagerAnswers()) return;
  // No shell is involved; systemctl itself matches the pattern against the loaded units.
  Run({"systemctl", "--user", "stop", unitPrefix_ + "-reminder-*.timer"},
      "the desktop's earlier reminders were not all stopped");
}

}  // namespace engine
