// The built-in player with a seed repeats its run: two runs from fresh data folders report the same
// levels, taps, chests, ads and records, all but the wall-clock figures.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace brimlo {
namespace {

using nlohmann::json;
using testing::RunProgram;
using testing::TempDir;

// The report of one run on a fresh data folder, without what the machine's speed decides: two levels
// with a countdown, past the first chest, with ads.
json ReportWithoutWallClock(const std::vector<std::string>& extraArguments) {
  TempDir dir;
  const std::string d = dir.path().string(), file = (dir.path() / "report.json").string();
  std::vector<std::string> argv = extraArguments;
  argv.insert(argv.begin(), {BRIMLO_BIN, "--headless", "--autoplay", "2", "--start-level", "5", "--seed", "3",
                             "--offline", "--data-dir", d, "--report", file});
  const auto game = RunProgram(argv);
  json report = json::parse(std::ifstream(file), nullptr, false);
  EXPECT_TRUE(report.is_object()) << game.err;
  if (!report.is_object()) return json();
  for (const char* wallClock : {"wallSeconds", "framesPerSecond"}) {
    EXPECT_TRUE(report.at("totals").contains(wallClock)) << wallClock;
    report["totals"].erase(wallClock);
  }
  return report;
}

TEST(AutoplayDeterminism, TwoRunsWithTheSameSeedReportTheSame) {
  const struct {
    const char* player;
    std::vector<std::string> arguments;
  } players[] = {{"careful", {}}, {"careless", {"--chaos"}}};
  for (const auto& p : players) {
    SCOPED_TRACE(p.player);
    const json first = ReportWithoutWallClock(p.arguments);
    const json second = ReportWithoutWallClock(p.arguments);
    ASSERT_FALSE(first.is_null());
    EXPECT_EQ(first.at("totals").at("played"), 2);
    EXPECT_EQ(first, second) << "what differs: " << json::diff(first, second).dump();
  }
}

}  // namespace
}  // namespace brimlo
