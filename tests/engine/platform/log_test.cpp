/*
 * Exercises the logger through log::Capture, which records each finished line while it is alive,
 * and through stderr, where the minimum level applies. The first test needs a guard because the
 * minimum level is shared by the whole process and would otherwise carry over into later tests.
 * The last test writes from several threads into one capture to show that lines are neither lost
 * nor mixed.
 */
#include "engine/platform/log.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

namespace log = engine::log;
using engine::LogLevel;

// Restores the minimum level a test changes.
struct MinLevelGuard {
  // Reads the level when the guard is built, so the guard has to come before the SetMinLevel call
  // it undoes.
  LogLevel saved = log::MinLevel();
  ~MinLevelGuard() { log::SetMinLevel(saved); }
};

TEST(LogTest, CapturesFormattedLinesOfEveryLevel) {
  MinLevelGuard guard;
  // The minimum is Error, yet the capture below still receives debug, info and warning lines: the
  // level does not filter captures.
  log::SetMinLevel(LogLevel::Error);
  log::Capture capture;
  log::Debug("d {}", 1);
  log::Info("i {}", "two");
  log::Warning("w");
  log::Error("e {:.1f}", 2.5);
  // The newline and the carriage return each become one space, so one message stays one line.
  log::Write(LogLevel::Info, "line one\nline two\r");
  EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"[debug] d 1", "[info] i two", "[warning] w",
                                                       "[error] e 2.5", "[info] line one line two "}));
  EXPECT_TRUE(capture.Contains("i tw"));
  EXPECT_FALSE(capture.Contains("three"));
}

TEST(LogTest, StderrGetsLinesAtOrAboveTheMinimumUnlessCaptured) {
  MinLevelGuard guard;
  log::SetMinLevel(LogLevel::Warning);
  testing::internal::CaptureStderr();
  log::Info("hidden");
  log::Warning("shown");
  {
    log::Capture quiet;
    log::Error("kept off stderr");
  }
  {
    // With true, captured lines also go on to stderr; the plain capture above keeps them off it.
    log::Capture forwarding(true);
    log::Error("forwarded");
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[warning] shown\n[error] forwarded\n");
}

TEST(LogTest, LinesFromManyThreadsStayWhole) {
  log::Capture capture;
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 200; ++i) log::Info("thread {} line {}", t, i);
    });
  }
  for (auto& thread : threads) thread.join();
  const auto lines = capture.Lines();
  ASSERT_EQ(lines.size(), 8u * 200u);
  for (int t = 0; t < 8; ++t) EXPECT_TRUE(capture.Contains(fmt::format("[info] thread {} line 199", t)));
  for (const auto& line : lines) EXPECT_EQ(line.rfind("[info] thread ", 0), 0u) << line;
}

}  // namespace
