/*
 * Checks the frame log that --frame-stats asks for. The first test reads it back line by line
 * after a short headless run; the second gives a path that cannot be written and expects a log
 * message and a full run all the same.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace brimlo {
namespace {

using testing::RunProgram;
using testing::TempDir;

TEST(FrameStats, AHeadlessRunWritesOneLinePerFrame) {
  TempDir dir;
  const auto stats = dir.path() / "frames.txt";
  const auto run = RunProgram({BRIMLO_BIN, "--headless", "--frames", "30", "--frame-stats", stats.string(),
                               "--data-dir", dir.path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::ifstream in(stats);
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    ++lines;
    std::istringstream fields(line);
    long frame = 0;
    double wallMs = -1, cpuMs = -1;
    std::string rest;
    ASSERT_TRUE(fields >> frame >> wallMs >> cpuMs) << line;
    // Reading a fourth field must fail, so a line holds exactly the frame number and two times.
    EXPECT_FALSE(fields >> rest) << line;
    // Frame numbers start at 1 and have no gaps, because they must match the running line count.
    EXPECT_EQ(frame, lines) << line;
    EXPECT_GE(wallMs, 0) << line;
    EXPECT_GE(cpuMs, 0) << line;
  }
  // Also catches a log that was never created, since the loop above would then check nothing.
  EXPECT_EQ(lines, 30);
}

TEST(FrameStats, AnUnwritableFileIsLoggedAndTheGamePlaysOn) {
  TempDir dir;
  // A folder stands where the file would go.
  const auto run = RunProgram({BRIMLO_BIN, "--headless", "--frames", "30", "--frame-stats",
                               dir.path().string(), "--data-dir", dir.path().string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("Cannot write the frame log"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Ran 30 frames"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace brimlo
