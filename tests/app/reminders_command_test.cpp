/*
 * Checks that reminders list prints what an earlier run scheduled, and that it can do so while a
 * game is using the same data folder. The steps build on one another: the list starts out empty, a
 * finished run fills it, and it is then read beside a second game.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/path_stand_ins.h"
#include "support/temp_dir.h"

namespace brimlo {
namespace {

using testing::RunProgram;
using testing::TempDir;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(RemindersCommand, ListsWhatTheLastRunScheduledAlsoBesideARunningGame) {
  // A desktop without a user service manager, whatever the machine running the tests has: the game
  // must not leave real timers behind.
  testing::PathStandIns desktop;
  desktop.Add("systemctl", "#!/bin/sh\nexit 1\n");
  TempDir dir;
  const std::string d = dir.path().string();
  EXPECT_EQ(RunProgram({BRIMLO_BIN, "reminders", "list", "--data-dir", d}).out,
            "No reminders are scheduled\n");
  const auto run = RunProgram({BRIMLO_BIN, "--headless", "--frames", "300", "--data-dir", d});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("No user service manager answers"), std::string::npos) << run.err;

  testing::ChildProcess game({BRIMLO_BIN, "--headless", "--offline", "--data-dir", d});
  ASSERT_TRUE(game.WaitForErr("Scene Gameplay loaded", std::chrono::minutes(2))) << game.Err();
  const auto listed = RunProgram({BRIMLO_BIN, "reminders", "list", "--data-dir", d});
  // The game is ended before the listing is examined, so a failed assertion below does not cut the
  // test short with the game still running.
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0);
  ASSERT_EQ(listed.exitCode, 0) << listed.err;
  const auto lines = Lines(listed.out);
  ASSERT_EQ(lines.size(), 3u) << listed.out;
  for (const std::string& line : lines) {
    // "YYYY-MM-DD HH:MM", the title, the text on the same line.
    ASSERT_GE(line.size(), 17u);
    EXPECT_EQ(line[4], '-');
    EXPECT_EQ(line[10], ' ');
    EXPECT_EQ(line[13], ':');
    EXPECT_EQ(line[16], '\t');
    EXPECT_NE(line.find("Find Brimlo NOW"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace brimlo
