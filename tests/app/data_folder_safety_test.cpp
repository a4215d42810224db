// The executable on a data folder that is shared, refuses writes, or holds odd files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/tmpfs_mount.h"

namespace brimlo {
namespace {

using nlohmann::json;
using testing::RunProgram;

// A deliberately partial record. Level 17 and gold 55 are easy to tell from the level 5 that the
// refused writes below try to store.
constexpr const char* kStoredRecord = R"({"level":17,"gold":55})";

// Wraps a prefs subcommand into a full argument list: {"get", "k"} becomes the executable, prefs,
// get, k, --data-dir and the folder. The vector is taken by value because it is extended in place.
std::vector<std::string> Prefs(const std::string& folder, std::vector<std::string> args) {
  args.insert(args.begin(), {BRIMLO_BIN, "prefs"});
  args.insert(args.end(), {"--data-dir", folder});
  return args;
}

// If nothing is stored the output is empty and parse throws, which fails the calling test.
json StoredRecord(const std::string& folder) {
  return json::parse(RunProgram(Prefs(folder, {"get", "PP_PLAYER_DATA"})).out);
}

TEST(DataFolderSafety, ASecondGameOnTheFolderIsRefusedAndTheFirstKeepsItsRecord) {
  testing::TempDir dir;
  const std::string folder = dir.path().string();
  ASSERT_EQ(RunProgram(Prefs(folder, {"set", "PP_PLAYER_DATA", kStoredRecord})).exitCode, 0);
  // Runs without a frame limit, so it keeps hold of the folder until the SIGTERM below. The checks
  // in between depend on it still running.
  testing::ChildProcess first({BRIMLO_BIN, "--headless", "--data-dir", folder});
  ASSERT_TRUE(first.WaitForErr("Scene Gameplay loaded", std::chrono::minutes(2))) << first.Err();

  const std::string held = "another Brimlo is using the data folder " + folder;
  const auto second = RunProgram({BRIMLO_BIN, "--headless", "--data-dir", folder, "--frames", "300"});
  EXPECT_NE(second.exitCode, 0);
  EXPECT_NE(second.err.find(held), std::string::npos) << second.err;
  // A prefs write is turned away with the same message as a second game, while the read that
  // follows works. The lock therefore concerns writers only.
  const auto set = RunProgram(Prefs(folder, {"set", "PP_PLAYER_DATA", R"({"level":5})"}));
  EXPECT_NE(set.exitCode, 0);
  EXPECT_NE(set.err.find(held), std::string::npos) << set.err;
  EXPECT_EQ(StoredRecord(folder).at("level"), 17) << "reading goes on beside the game";

  first.Signal(SIGTERM);
  ASSERT_EQ(first.Wait(), 0) << first.Err();
  // Read again after the first game has saved and quit. Level 17 now shows both that the refused
  // write of level 5 never got in and that the game's own save kept the record it had loaded.
  const json stored = StoredRecord(folder);
  EXPECT_EQ(stored.at("level"), 17);
  EXPECT_EQ(stored.at("gold"), 55);
  EXPECT_EQ(RunProgram(Prefs(folder, {"set", "x", "1"})).exitCode, 0) << "free again once the game ends";
}

TEST(DataFolderSafety, AReadOnlyFolderPlaysOnTheStoredRecordAndSaysItIsNotSaved) {
  testing::TmpfsMount mount;
  BRIMLO_REQUIRE_MOUNT(mount);
  const std::string folder = mount.path().string();
  // The record has to be stored before the mount turns read-only, since afterwards no write can
  // succeed.
  ASSERT_EQ(RunProgram(Prefs(folder, {"set", "PP_PLAYER_DATA", kStoredRecord})).exitCode, 0);
  ASSERT_TRUE(mount.MakeReadOnly()) << mount.Failure();

  const auto run =
      RunProgram({BRIMLO_BIN, "--headless", "--data-dir", folder, "--autoplay", "1", "--seed", "3"});
  EXPECT_NE(run.exitCode, 0) << "the save at quit failed";
  EXPECT_NE(run.err.find("[warning] preference store"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("progress will not be saved"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Progress was not saved"), std::string::npos) << run.err;
  // The run's report goes to standard output, apart from the warnings on standard error. Its
  // starting record proves the stored progress was read and used even though it could not be
  // written back.
  const json start = json::parse(run.out).at("record").at("start");
  EXPECT_EQ(start.at("level"), 17);
  EXPECT_EQ(start.at("gold"), 55);
  EXPECT_EQ(StoredRecord(folder).at("level"), 17);
  const auto set = RunProgram(Prefs(folder, {"set", "PP_PLAYER_DATA", R"({"level":5})"}));
  EXPECT_NE(set.exitCode, 0);
  EXPECT_NE(set.err.find("cannot be written; nothing was changed"), std::string::npos) << set.err;
}

// Opening a FIFO for reading normally waits until some process opens it for writing, and none does
// here. The game has to notice the file type and carry on; a plain open and read would wait
// forever.
TEST(DataFolderSafety, FifosInPlaceOfTheAdsFileAndTheRemoteConfigurationBlockNothing) {
  testing::TempDir dir;
  const std::string folder = dir.path().string();
  const std::string remote = folder + "/remote.json";
  ASSERT_EQ(::mkfifo((dir.path() / "ads_data.dat").c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo(remote.c_str(), 0644), 0);
  // Killed after two minutes: a run that blocks ends with 137 instead of hanging the tests.
  const auto run = RunProgram({"/usr/bin/timeout", "-s", "KILL", "120", BRIMLO_BIN, "--headless",
                               "--data-dir", folder, "--frames", "300", "--remote-config", remote});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("ads_data.dat is not a regular file"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("remote.json is not a regular file"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace brimlo
