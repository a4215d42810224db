/*
 * Drives the analytics functions on a fixture's runtime and reads the file in its data folder back
 * as whole lines, so the order of keys and parameters is checked along with their values. Each
 * test that writes builds its own fixture, which is why exact line counts can be expected. Times
 * come from the fixture's clock, which a test advances by hand. The other tests check the level
 * and booster names, a file that cannot be written, and the service across a scene load.
 */
#include "game/services/analytics/tracking.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "game/core/data_controller.h"
#include "game/services/analytics/analytics_catalogue.h"
#include "game/services/analytics/analytics_lines.h"
#include "support/game_fixture.h"

namespace brimlo {
namespace {

using testing::AnalyticsLines;
using testing::GameFixture;

TEST(Tracking, EachEventIsOneLineWithItsParametersInOrder) {
  GameFixture f;
  DataController::Instance(*f.runtime).SetLevel(9);
  Tracking::TrackLevel(*f.runtime, Analytics::EVENT_START);
  Tracking::TrackLevel(*f.runtime, Analytics::EVENT_USE_ITEM, Analytics::SOURCE_SUGGEST);
  // The fraction is cut, not rounded: 61.5 seconds after midnight is written as 00:01:01.
  f.clock->Advance(61.5);
  Tracking::TrackLevel(*f.runtime, Analytics::EVENT_USE_ITEM, Analytics::SOURCE_SUGGEST);
  // The names are out of alphabetical order on purpose: a sorted container would write alpha
  // before zeta.
  Tracking::Track(*f.runtime, "Custom", {{"zeta", "1"}, {"alpha", "2"}});
  Tracking::Track(*f.runtime, "Bare");
  EXPECT_EQ(
      AnalyticsLines(f.dir.path()),
      (std::vector<std::string>{
          R"({"event":"Start","params":{"level":"lv10"},"time":"2026-01-01T00:00:00Z"})",
          R"({"event":"UseItem","params":{"level":"lv10","source":"suggest"},"time":"2026-01-01T00:00:00Z"})",
          R"({"event":"UseItem","params":{"level":"lv10","source":"suggest"},"time":"2026-01-01T00:01:01Z"})",
          R"({"event":"Custom","params":{"zeta":"1","alpha":"2"},"time":"2026-01-01T00:01:01Z"})",
          R"({"event":"Bare","params":{},"time":"2026-01-01T00:01:01Z"})",
      }));
}

TEST(Tracking, UserPropertiesAndOddTextAreWrittenAsValidJson) {
  GameFixture f;
  Tracking::SetUserProperty(*f.runtime, Analytics::USER_PROPERTY_AD_USER, Analytics::AD_USER_TIER3);
  // The line break in the name has to be escaped, since a raw one would split this event and give
  // three lines instead of two.
  Tracking::Track(*f.runtime, "Quote\"and\nline", "p",
                  "\xff\xfe");  // invalid UTF-8 is replaced, never thrown on
  const std::vector<std::string> lines = AnalyticsLines(f.dir.path());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], R"({"userProperty":"ad_user","value":"tier3","time":"2026-01-01T00:00:00Z"})");
  // Each of the two bad bytes becomes its own U+FFFD, three bytes in UTF-8. They stand in an
  // ordinary literal between the raw ones because a raw string takes no escapes.
  EXPECT_EQ(lines[1], R"({"event":"Quote\"and\nline","params":{"p":")"
                      "\xEF\xBF\xBD\xEF\xBF\xBD"
                      R"("},"time":"2026-01-01T00:00:00Z"})");
}

TEST(Tracking, LevelValuesCountFromOne) {
  EXPECT_EQ(Tracking::LevelValue(0), "lv1");
  EXPECT_EQ(Tracking::LevelValue(4), "lv5");
  // The largest 32-bit int: adding one has to happen in a wider type, or it overflows.
  EXPECT_EQ(Tracking::LevelValue(2147483647), "lv2147483648");
}

TEST(Tracking, BoosterPurchasesHaveAnEventForTheFourBoostersOnly) {
  EXPECT_EQ(Analytics::BuyBoosterEvent(0), "BuyMagnet");
  EXPECT_EQ(Analytics::BuyBoosterEvent(1), "BuyTimer");
  EXPECT_EQ(Analytics::BuyBoosterEvent(2), "BuySuggest");
  EXPECT_EQ(Analytics::BuyBoosterEvent(3), "BuyMixer");
  EXPECT_FALSE(Analytics::BuyBoosterEvent(4));
  EXPECT_FALSE(Analytics::BuyBoosterEvent(-1));
}

TEST(Tracking, AnUnwritableFileDropsEventsWithOneLogLineAndTheGameRunsOn) {
  GameFixture f;
  const std::filesystem::path file = f.dir.path() / AnalyticsService::kFileName;
  std::filesystem::create_directory(file);  // nothing can be appended to a folder
  // Capturing starts before the first event, so the single warning cannot slip past.
  engine::log::Capture log;
  for (int i = 0; i < 3; ++i) Tracking::TrackLevel(*f.runtime, Analytics::EVENT_GET_FREE_COIN);
  f.Frames(10);
  int warnings = 0;
  for (const std::string& line : log.Lines())
    warnings += line.find("Analytics events are dropped") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  // The folder is empty, so this removes it and frees the name. The three dropped events are not
  // kept for later: one line follows, not four.
  std::filesystem::remove(file);
  Tracking::TrackLevel(*f.runtime, Analytics::EVENT_GET_FREE_COIN);
  EXPECT_EQ(AnalyticsLines(f.dir.path()).size(), 1u) << "writing resumes once the file can be written";
}

TEST(Tracking, TheServiceSurvivesSceneLoads) {
  GameFixture f;
  f.runtime->RegisterScene("Next", [](engine::Runtime&) {});
  AnalyticsService& service = AnalyticsService::Instance(*f.runtime);
  f.runtime->LoadScene("Next");
  f.Frames(1);
  EXPECT_EQ(&AnalyticsService::Instance(*f.runtime), &service);
}

}  // namespace
}  // namespace brimlo
