#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "support/child_process.h"
#include "support/new_player_record.h"
#include "support/temp_dir.h"

namespace brimlo {
namespace {

using testing::RunProgram;
using testing::TempDir;

std::string StoredRecord(const TempDir& dir) {
  return RunProgram({BRIMLO_BIN, "prefs", "get", "PP_PLAYER_DATA", "--data-dir", dir.path().string()}).out;
}

// The stored text is a new record in the fixed format: every key in order, no whitespace. The main
// menu has shown once, which creates the booster entries its buttons read and stamps today as the
// day of the coin videos; everything else is as a new record has it.
void ExpectNewRecordFormat(const std::string& stored) {
  ASSERT_FALSE(stored.empty());
  ASSERT_EQ(stored.back(), '\n');
  const std::string text = stored.substr(0, stored.size() - 1);
  auto record = nlohmann::ordered_json::parse(text);
  auto expected = nlohmann::ordered_json::parse(testing::kNewPlayerRecord);
  EXPECT_EQ(record.dump(), text) << "written without whitespace";
  std::vector<std::string> keys, expectedKeys;
  for (const auto& [key, value] : record.items()) keys.push_back(key);
  for (const auto& [key, value] : expected.items()) expectedKeys.push_back(key);
  EXPECT_EQ(keys, expectedKeys);
  for (const char* key : {"boosterDatas", "coinWatchDay"}) {
    record.erase(key);
    expected.erase(key);
  }
  EXPECT_EQ(record, expected);
}

TEST(CommandLine, AHeadlessRunPastTheSplashStoresTheNewRecordOnQuit) {
  TempDir dir;
  auto run = RunProgram({BRIMLO_BIN, "--headless", "--data-dir", dir.path().string(), "--frames", "300"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ExpectNewRecordFormat(StoredRecord(dir));
}

TEST(CommandLine, ARunThatEndsDuringTheSplashStoresNothing) {
  TempDir dir;
  ASSERT_EQ(
      RunProgram({BRIMLO_BIN, "--headless", "--data-dir", dir.path().string(), "--frames", "100"}).exitCode,
      0);
  auto get = RunProgram({BRIMLO_BIN, "prefs", "get", "PP_PLAYER_DATA", "--data-dir", dir.path().string()});
  EXPECT_NE(get.exitCode, 0);
  EXPECT_EQ(get.out, "");
}

TEST(CommandLine, SigtermQuitsAndSaves) {
  TempDir dir;
  testing::ChildProcess game({BRIMLO_BIN, "--headless", "--data-dir", dir.path().string()});
  // Once the record is read, the menu's scene loads; a quit from then on has a record to save.
  ASSERT_TRUE(game.WaitForErr("Scene Gameplay loaded", std::chrono::minutes(2))) << game.Err();
  game.Signal(SIGTERM);
  ASSERT_EQ(game.Wait(), 0) << game.Err();
  ExpectNewRecordFormat(StoredRecord(dir));
}

TEST(CommandLine, AStartLevelBeyondTheLastIsClampedAndLaterRunsPlayOn) {
  TempDir dir;
  const std::string d = dir.path().string();
  auto first = RunProgram(
      {BRIMLO_BIN, "--headless", "--start-level", "2147483647", "--autoplay", "1", "--data-dir", d});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_NE(first.err.find("--start-level 2147483647 is outside 0 to 1000000"), std::string::npos)
      << first.err;
  // The next run starts from the level the first one stored.
  auto second = RunProgram({BRIMLO_BIN, "--headless", "--autoplay", "1", "--data-dir", d});
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(nlohmann::json::parse(StoredRecord(dir))["level"], 1000000);
}

TEST(CommandLine, PrefsSetGetListDelete) {
  TempDir dir;
  const std::string d = dir.path().string();
  EXPECT_EQ(
      RunProgram({BRIMLO_BIN, "prefs", "set", "do_rate", "1", "--type", "int", "--data-dir", d}).exitCode, 0);
  EXPECT_EQ(RunProgram({BRIMLO_BIN, "prefs", "set", "name", "a b", "--data-dir", d}).exitCode, 0);
  EXPECT_EQ(RunProgram({BRIMLO_BIN, "prefs", "get", "do_rate", "--data-dir", d}).out, "1\n");
  EXPECT_EQ(RunProgram({BRIMLO_BIN, "prefs", "list", "--data-dir", d}).out,
            "do_rate\tint\t1\nname\tstring\ta b\n");
  EXPECT_EQ(RunProgram({BRIMLO_BIN, "prefs", "delete", "do_rate", "--data-dir", d}).exitCode, 0);
  EXPECT_EQ(RunProgram({BRIMLO_BIN, "prefs", "list", "--data-dir", d}).out, "name\tstring\ta b\n");
  EXPECT_NE(RunProgram({BRIMLO_BIN, "prefs", "set", "x", "nope", "--type", "int", "--data-dir", d}).exitCode,
            0);
  EXPECT_NE(RunProgram({BRIMLO_BIN, "prefs", "get", "--data-dir", d}).exitCode, 0) << "get needs a key";
}

TEST(CommandLine, VersionAndHelp) {
  auto version = RunProgram({BRIMLO_BIN, "--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_NE(version.out.find("brimlo "), std::string::npos);
  auto help = RunProgram({BRIMLO_BIN, "--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--headless"), std::string::npos);
}

}  // namespace
}  // namespace brimlo
