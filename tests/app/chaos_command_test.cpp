#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace brimlo {
namespace {

using nlohmann::json;
using testing::RunProgram;
using testing::TempDir;

// The careless player through the executable: two levels, a report with its chaos section, and an
// exit status that says whether a rule of the game broke.
TEST(ChaosCommand, PlaysTwoLevelsAndReportsItsActsAndWhatBroke) {
  TempDir dir;
  const std::string d = dir.path().string(), file = (dir.path() / "report.json").string();
  auto game = RunProgram({BRIMLO_BIN, "--headless", "--autoplay", "2", "--chaos", "--seed", "5", "--data-dir",
                          d, "--offline", "--report", file});
  const json report = json::parse(std::ifstream(file));
  ASSERT_TRUE(report.contains("chaos")) << game.err;
  const json& chaos = report.at("chaos");
  EXPECT_EQ(chaos.at("seed"), 5);
  EXPECT_FALSE(chaos.at("acts").empty());
  EXPECT_EQ(game.exitCode, chaos.at("broken").empty() ? 0 : 1) << chaos.at("broken");
  EXPECT_EQ(report.at("totals").at("played"), 2);
}

TEST(ChaosCommand, IsRefusedWithoutTheBuiltInPlayer) {
  TempDir dir;
  auto game = RunProgram({BRIMLO_BIN, "--headless", "--chaos", "--data-dir", dir.path().string()});
  EXPECT_NE(game.exitCode, 0);
  EXPECT_NE(game.err.find("autoplay"), std::string::npos) << game.err;
}

}  // namespace
}  // namespace brimlo
