// Kills a process in the middle of writing the preference store, again and again, and checks that
// every time the store opens clean with the last reported record or the one after it.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/platform/json_record.h"
#include "engine/platform/log.h"
#include "engine/platform/preference_store.h"
#include "support/child_process.h"
#include "support/store_integrity.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The part of the writer's record this test looks at.
struct Progress {
  int32_t level = -1;
  template <class V>
  void Fields(V& v) {
    v("level", level);
  }
};

int LastReported(const std::string& out) {
  const auto end = out.find_last_not_of('\n');
  const auto start = out.find_last_of('\n', end);
  return std::stoi(out.substr(start == std::string::npos ? 0 : start + 1));
}

TEST(PreferenceCrashTest, KilledWriterLeavesTheLastOrNextCommit) {
  brimlo::testing::TempDir dir;
  const fs::path file = dir.path() / "prefs.db";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMs(0, 30);

  int stored = 0;  // the level the store held before each run
  for (int kill = 0; kill < 24; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    {
      brimlo::testing::ChildProcess writer({PREFS_CRASH_WRITER, file.string()});
      std::string first;
      ASSERT_TRUE(writer.ReadLine(first)) << writer.Err();
      std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
      writer.Signal(SIGKILL);
      ASSERT_EQ(writer.Wait(), 128 + SIGKILL) << writer.Err();
      const int reported = LastReported(writer.Out());
      ASSERT_GT(reported, stored);

      engine::log::Capture log;
      const auto store = engine::PreferenceStore::Open(file);
      ASSERT_FALSE(store->InMemory());
      ASSERT_FALSE(log.Contains("damaged")) << log.Lines().front();
      Progress progress;
      ASSERT_TRUE(engine::json::ReadRecord(store->GetString("PP_PLAYER_DATA", ""), progress));
      EXPECT_TRUE(progress.level == reported || progress.level == reported + 1)
          << "stored " << progress.level << ", last reported " << reported;
      EXPECT_EQ(brimlo::testing::IntegrityCheck(file), "ok");
      stored = progress.level;
    }
  }
}

}  // namespace
