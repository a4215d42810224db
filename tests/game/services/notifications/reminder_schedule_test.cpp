/*
 * Checks when and with what texts the game schedules its reminders, against exact local times. A
 * fixture starts the whole game at a fixed moment; a schedule then comes about either by pausing
 * the application, which saves, or by handing an altered push record to the data controller. Both
 * ways the outcome is read back from the platform's notifications. The clock has to be set before
 * that, because the days are counted from its present time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "game/core/data_controller.h"
#include "game/game_setup.h"
#include "game/services/notifications/notification_controller.h"
#include "game/services/remote_config/remote_config_controller.h"
#include "support/game_fixture.h"

namespace brimlo {
namespace {

using engine::DateTime;

DateTime Local(int month, int day, int hour, int minute = 0) {
  return DateTime::FromCivil(2026, month, day, hour, minute, 0, DateTime::Kind::Local);
}

// The game past its splash wait, on Friday 2 January 2026 at 20:00 local time.
struct ReminderFixture : testing::GameFixture {
  ReminderFixture() {
    clock->SetUtcOffset(3600);
    InstallGame(*runtime);
    Frames(3 * 60 + 2);
    clock->SetLocal(Local(1, 2, 20));
  }
  std::vector<engine::ScheduledNotification> Scheduled() { return platform->Notifications().Scheduled(); }
  std::vector<DateTime> FireTimes() {
    std::vector<DateTime> times;
    for (const auto& reminder : Scheduled()) times.push_back(reminder.fireTime);
    return times;
  }
  // Returns a copy, so a test can change its fields without touching the record the controller
  // holds.
  PushNotiConfigRemote Defaults() { return *RemoteConfigController::Instance(*runtime).pushConfig(); }
  void Generate(const PushNotiConfigRemote& config) {
    DataController::Instance(*runtime).GeneratePushNotifications(config);
  }
};

TEST(Reminders, DefaultsSavedOnAFridayEveningRemindOnTheWeekendMorningsAndMondayEvening) {
  ReminderFixture f;
  f.runtime->SetApplicationPaused(true);
  const auto scheduled = f.Scheduled();
  ASSERT_EQ(scheduled.size(), 3u);
  const PushNotiConfigRemote config = f.Defaults();
  // On Friday at 20:00 that day's 17:30 is past, so the scan starts with Saturday. Weekend days
  // use 6:00, and the default 17.5 becomes 17:30 on Monday.
  EXPECT_EQ(f.FireTimes(), (std::vector<DateTime>{Local(1, 3, 6), Local(1, 4, 6), Local(1, 5, 17, 30)}));
  for (int weekend = 0; weekend < 2; ++weekend) {
    EXPECT_EQ(scheduled[weekend].title, config.titleWeekend[0]);
    EXPECT_EQ(scheduled[weekend].text, config.desWeekend[0]);
  }
  const auto& monday = scheduled[2];
  ASSERT_EQ(config.title.size(), 2u);
  // Either of the two weekday titles may turn up. One that matches neither gives index 1 and fails
  // the comparison below.
  const std::size_t i = monday.title == config.title[0] ? 0 : 1;
  EXPECT_EQ(monday.title, config.title[i]);
  EXPECT_EQ(monday.text, config.des[i]) << "each text stays with its title";
  EXPECT_EQ(monday.channel, NotificationController::kChannelId);
  EXPECT_EQ(monday.smallIcon, "icon_small");
  EXPECT_EQ(monday.largeIcon, "icon_large");
}

TEST(Reminders, EverySaveReplacesTheWholeSchedule) {
  ReminderFixture f;
  f.runtime->SetApplicationPaused(true);
  f.runtime->SetApplicationPaused(false);
  f.runtime->SetApplicationPaused(true);
  EXPECT_EQ(f.Scheduled().size(), 3u);
  PushNotiConfigRemote none = f.Defaults();
  // A count of 0 still clears what was scheduled: the three reminders go and none takes their
  // place.
  none.pushCount = 0;
  f.Generate(none);
  EXPECT_TRUE(f.Scheduled().empty());
}

TEST(Reminders, OnlyWednesdaysAllowedGiveTheNextTwoWednesdaysEvenings) {
  ReminderFixture f;
  PushNotiConfigRemote config = f.Defaults();
  // Days count from Sunday as 0. The second Wednesday lies 12 days ahead, so the scan passes a
  // week as long as it finds days.
  config.pushDays = {3};
  config.pushCount = 2;
  f.Generate(config);
  EXPECT_EQ(f.FireTimes(), (std::vector<DateTime>{Local(1, 7, 17, 30), Local(1, 14, 17, 30)}));
}

TEST(Reminders, DaysWhoseTextsDoNotPairUpAreSkipped) {
  ReminderFixture f;
  PushNotiConfigRemote config = f.Defaults();
  // Leaves one text for two titles. The weekend lists still pair up and have to fill the count of
  // 3 alone.
  config.des.pop_back();
  engine::log::Capture capture;
  f.Generate(config);
  EXPECT_EQ(f.FireTimes(), (std::vector<DateTime>{Local(1, 3, 6), Local(1, 4, 6), Local(1, 10, 6)}))
      << "the weekdays are skipped, the scan goes on to the next Saturday";
  EXPECT_TRUE(capture.Contains("do not pair up"));
}

// The count of 3 can never be reached with these records, so without an end of its own the scan
// would go on for ever.
TEST(Reminders, AScheduleAllowingNoDayEndsAfterAWeek) {
  struct Case {
    const char* name;
    void (*breakIt)(PushNotiConfigRemote&);
  };
  const Case cases[] = {{"no day allowed", [](PushNotiConfigRemote& c) { c.pushDays.clear(); }},
                        {"no weekend titles", [](PushNotiConfigRemote& c) {
                           c.pushDays = {0, 6};
                           c.titleWeekend.clear();
                         }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReminderFixture f;
    PushNotiConfigRemote config = f.Defaults();
    c.breakIt(config);
    engine::log::Capture capture;
    f.Generate(config);
    EXPECT_TRUE(f.Scheduled().empty());
    EXPECT_TRUE(capture.Contains("No day of a whole week can take a reminder: 0 of 3"));
  }
}

}  // namespace
}  // namespace brimlo
