// Plays the game in a child process and kills it again and again at spread-out moments, each new
// run on the same data folder: whatever level the game had gone on to is never lost, and the store
// always reads and checks clean.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "support/child_process.h"
#include "support/store_integrity.h"
#include "support/temp_dir.h"

namespace brimlo {
namespace {

using nlohmann::json;

// The index of the last level the game started, from its analytics lines ("Start" with "lvN" for
// index N - 1): the level before it was won and done with. -1 before any start.
int LastStartedLevel(const std::filesystem::path& folder) {
  std::ifstream lines(folder / "analytics.jsonl");
  int last = -1;
  for (std::string line; std::getline(lines, line);) {
    const json event = json::parse(line, nullptr, false);  // a line cut by the kill is skipped
    if (event.is_discarded() || event.value("event", "") != "Start") continue;
    const std::string level = event["params"].value("level", "");
    if (level.rfind("lv", 0) == 0) last = std::max(last, std::stoi(level.substr(2)) - 1);
  }
  return last;
}

TEST(ProgressUnderKills, AKilledGameKeepsEveryLevelItHadGoneOnTo) {
  testing::TempDir dir;
  const std::string folder = dir.path().string();
  // Each run goes on from the stored record until it starts a level it had not reached before, and
  // is killed that long after: at the start, in play, in the result panels, in the save between.
  const int killAfterMs[] = {0, 40, 150, 400, 800, 1200, 1700, 2300};
  int highest = -1;
  for (int run = 0; run < static_cast<int>(std::size(killAfterMs)); ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    {
      testing::ChildProcess game({BRIMLO_BIN, "--headless", "--autoplay", "50", "--seed", std::to_string(run),
                                  "--offline", "--data-dir", folder});
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
      while (LastStartedLevel(dir.path()) <= highest && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs[run]));
      game.Signal(SIGKILL);
      EXPECT_EQ(game.Wait(), 128 + SIGKILL) << game.Err();
    }
    const int started = LastStartedLevel(dir.path());
    ASSERT_GT(started, highest) << "each run goes on to a new level";
    highest = started;
    ASSERT_EQ(testing::IntegrityCheck(dir.path() / "prefs.db"), "ok");
    const testing::RunResult stored =
        testing::RunProgram({BRIMLO_BIN, "prefs", "get", "PP_PLAYER_DATA", "--data-dir", folder});
    if (highest == 0 && stored.exitCode != 0) continue;  // no level done yet, nothing to store
    ASSERT_EQ(stored.exitCode, 0) << stored.err;
    const json record = json::parse(stored.out, nullptr, false);
    ASSERT_TRUE(record.is_object()) << stored.out;
    EXPECT_GE(record.value("level", -1), highest) << "a level the game had gone on to was lost";
  }
}

}  // namespace
}  // namespace brimlo
