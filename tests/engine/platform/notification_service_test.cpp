#include "engine/platform/notification_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "platform/desktop_reminder_timers.h"
#include "support/path_stand_ins.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

using brimlo::testing::TempDir;

const NotificationChannel kChannel{"channel_id", "Default Channel", "Generic notifications", 4};

// Fills in the icons and the registered channel, so tests vary only the title, text and time.
ScheduledNotification Reminder(std::string title, std::string text, DateTime at) {
  return {std::move(title), std::move(text), "icon_small", "icon_large", at, kChannel.id};
}

DateTime Local(int day, int hour, int minute = 0) {
  return DateTime::FromCivil(2026, 1, day, hour, minute, 0, DateTime::Kind::Local);
}

// Stand-ins for systemctl and systemd-run first on PATH: each call appends its program name and
// arguments to a file, each argument ended by "\x1f\n" and each call by "\x1e\n".
class DesktopStandIns {
 public:
  explicit DesktopStandIns(bool managerAnswers) {
    // The octal \037 and \036 that printf writes are the bytes \x1f and \x1e that Calls() splits
    // on. Ending each argument with a control byte keeps spaces, quotes and newlines inside an
    // argument readable.
    const std::string record =
        "{ printf '%s\\037\\n' \"$(basename \"$0\")\"; for a in \"$@\"; do printf "
        "'%s\\037\\n' \"$a\"; done; printf '\\036\\n'; } >> '" +
        Log().string() + "'\n";
    // Only the is-active probe depends on managerAnswers: exit code 0 means a manager is there, 1
    // that there is none. Other systemctl calls succeed either way.
    bin_.Add("systemctl", "#!/bin/sh\n" + record + "case \"$*\" in *is-active*) exit " +
                              (managerAnswers ? "0" : "1") + ";; esac\nexit 0\n");
    bin_.Add("systemd-run", "#!/bin/sh\n" + record + "exit 0\n");
  }

  std::filesystem::path Log() const { return bin_.Folder() / "calls.log"; }
  // Every call so far, each as its argument vector.
  std::vector<std::vector<std::string>> Calls() const {
    std::ifstream in(Log());
    const std::string all{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::vector<std::string>> calls;
    std::vector<std::string> current;
    for (std::size_t at = 0; at < all.size();) {
      // The end-of-call mark is tested first, because at this point the next bytes are either that
      // mark or the start of another argument.
      if (all.compare(at, 2, "\x1e\n") == 0) {
        calls.push_back(std::move(current));
        current.clear();
        at += 2;
        continue;
      }
      const std::size_t end = all.find("\x1f\n", at);
      // An argument without its end mark stops the parse, and the unfinished call is dropped.
      if (end == std::string::npos) break;
      current.push_back(all.substr(at, end - at));
      at = end + 2;
    }
    return calls;
  }

 private:
  brimlo::testing::PathStandIns bin_;
};

struct ServiceFixture {
  // The order of these members matters: the store opens inside dir, and the service keeps working
  // on the store, so they are built in this order and destroyed in reverse.
  TempDir dir;
  std::unique_ptr<PreferenceStore> prefs = PreferenceStore::Open(dir.path() / "prefs.db");
  NotificationService service{*prefs};
  ServiceFixture() { service.RegisterChannel(kChannel); }
  void HandOver() {
    service.HandOverToDesktop(std::make_unique<DesktopReminderTimers>("brimlo-test", dir.path() / "assets"));
  }
};

TEST(NotificationService, TheScheduleIsStoredInFiringOrderAndOutlivesTheService) {
  ServiceFixture f;
  // The later reminder goes in first, so the order checked below comes from the fire times and not
  // from the order of the calls.
  EXPECT_TRUE(f.service.Schedule(Reminder("Later", "b", Local(5, 6))));
  EXPECT_TRUE(f.service.Schedule(Reminder("Sooner", "a\nsecond line", Local(3, 17, 30))));
  // The channel "other" was never registered, so the reminder is refused and does not show up in
  // the stored schedule.
  EXPECT_FALSE(f.service.Schedule({"No channel", "x", "icon_small", "icon_large", Local(4, 6), "other"}));
  // A second store on the same file, opened while the first is still open, shows that Schedule has
  // already written to disk.
  auto reopened = PreferenceStore::Open(f.dir.path() / "prefs.db");
  const auto schedule = NotificationService::ReadSchedule(*reopened);
  ASSERT_EQ(schedule.size(), 2u);
  EXPECT_EQ(schedule[0], Reminder("Sooner", "a\nsecond line", Local(3, 17, 30)));
  EXPECT_EQ(schedule[1].title, "Later");
  f.service.CancelAllScheduled();
  EXPECT_TRUE(f.service.Scheduled().empty());
}

TEST(NotificationService, AStoredScheduleThatCannotBeReadCountsAsEmptyOrLosesOnlyItsBadEntries) {
  ServiceFixture f;
  log::Capture capture;
  f.prefs->SetString(NotificationService::kScheduleKey, "{not json");
  EXPECT_TRUE(f.service.Scheduled().empty());
  // Of these three entries only the first is complete: the second has a number as its title and
  // lacks the other fields, and the third is not an object. One entry therefore survives.
  f.prefs->SetString(
      NotificationService::kScheduleKey,
      R"([{"title":"t","text":"x","smallIcon":"s","largeIcon":"l","fireTime":10,"channel":"c"},)"
      R"({"title":7},3])");
  EXPECT_EQ(f.service.Scheduled().size(), 1u);
  EXPECT_TRUE(capture.Contains("cannot be read"));
}

TEST(DesktopReminders, EachReminderBecomesATimerWhoseArgumentsArriveAsWritten) {
  DesktopStandIns desktop(true);
  ServiceFixture f;
  f.HandOver();
  const std::string marker = (f.dir.path() / "x").string();
  // If a shell ever interpreted this title, either touch command would create the marker file that
  // the last check looks for.
  const std::string hostile = "$(touch " + marker + "); \"quoted\" 'single' `touch " + marker + "`";
  f.service.CancelAllScheduled();
  f.service.Schedule(Reminder(hostile, "Come back", Local(3, 6)));
  f.service.Schedule(Reminder("Evening", "-n text", Local(5, 17, 30)));

  const auto calls = desktop.Calls();
  // The four calls are the probe, the stop caused by CancelAllScheduled, and one systemd-run for
  // each of the two reminders. The probe is not repeated for later operations.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0],
            (std::vector<std::string>{"systemctl", "--user", "--quiet", "is-active", "default.target"}));
  EXPECT_EQ(calls[1],
            (std::vector<std::string>{"systemctl", "--user", "stop", "brimlo-test-reminder-*.timer"}));
  // The service manager reads "$$" as a plain "$" when it starts the command.
  std::string escaped;
  // Doubles each dollar sign, so "$(touch" is expected as "$$(touch"; quotes and backticks are
  // expected unchanged.
  for (char c : hostile) escaped += c == '$' ? std::string("$$") : std::string(1, c);
  const std::string icon = "--icon=" + (f.dir.path() / "assets" / "icon_large.png").string();
  EXPECT_EQ(calls[2], (std::vector<std::string>{
                          "systemd-run", "--user", "--quiet", "--collect", "--unit=brimlo-test-reminder-1",
                          "--on-calendar=2026-01-03 06:00", "--timer-property=AccuracySec=1min",
                          "notify-send", "--app-name=Brimlo", icon, "--", escaped, "Come back"}));
  EXPECT_EQ(calls[3][4], "--unit=brimlo-test-reminder-2");
  EXPECT_EQ(calls[3][5], "--on-calendar=2026-01-05 17:30");
  // The text begins with a dash, yet arrives as text because "--" ends the options of notify-send.
  EXPECT_EQ(calls[3].back(), "-n text");
  EXPECT_FALSE(std::filesystem::exists(marker)) << "no argument ran as a command";
}

TEST(DesktopReminders, WithoutAServiceManagerTheScheduleIsOnlyStoredAndSaidOnce) {
  DesktopStandIns desktop(false);
  ServiceFixture f;
  f.HandOver();
  // The capture starts after the hand-over, so the message counted below comes from the cancel or
  // one of the two schedule calls.
  log::Capture capture;
  f.service.CancelAllScheduled();
  f.service.Schedule(Reminder("a", "b", Local(3, 6)));
  f.service.Schedule(Reminder("c", "d", Local(4, 6)));
  EXPECT_EQ(f.service.Scheduled().size(), 2u);
  // Once the probe has failed, neither the cancel nor the schedules start another program.
  EXPECT_EQ(desktop.Calls().size(), 1u) << "only the probe ran";
  int said = 0;
  for (const std::string& line : capture.Lines())
    said += line.find("No user service manager") != std::string::npos;
  EXPECT_EQ(said, 1);
}

TEST(DesktopReminders, EachDataFolderHasAPrefixOfItsOwn) {
  // The prefix depends only on the folder: equal paths must give equal prefixes, or timers set
  // under one could not be found again by name.
  EXPECT_EQ(DesktopReminderTimers::UnitPrefixFor("/home/a/brimlo"),
            DesktopReminderTimers::UnitPrefixFor("/home/a/brimlo"));
  EXPECT_NE(DesktopReminderTimers::UnitPrefixFor("/home/a/brimlo"),
            DesktopReminderTimers::UnitPrefixFor("/home/b/brimlo"));
}

}  // namespace
}  // namespace engine
