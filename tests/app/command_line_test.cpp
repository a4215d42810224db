/*
 * Drives the built executable as a child process and judges it from outside, by its exit status,
 * its output and error text, and what a later run reads back from the data folder. Tests that
 * touch stored data each take a fresh temporary folder, so within a test the order of runs
 * matters: one run writes, the next reads. The new-record tests share StoredRecord, which fetches
 * the saved text through the prefs command, and ExpectNewRecordFormat, which checks it. The
 * remaining tests cover the prefs subcommands, the wording of refusals, and a settings file that
 * stops the game before it starts.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/new_player_record.h"
#include "support/temp_dir.h"

namespace brimlo {
namespace {

using testing::RunProgram;
using testing::TempDir;

// Reads through a second process, so it sees only what has reached the folder. The exit status is
// dropped: when the key is absent the result is an empty string, and otherwise the text still ends
// with the newline that prefs get prints.
std::string StoredRecord(const TempDir& dir) {
  return RunProgram({BRIMLO_BIN, "prefs", "get", "PP_PLAYER_DATA", "--data-dir", dir.path().string()}).out;
}

// The stored text is a new record in the fixed format: every key in order, no whitespace. The main
// menu has shown once, which creates the booster entries its buttons read and stamps today as the
// day of the coin videos; everything else is as a new record has it.
void ExpectNewRecordFormat(const std::string& stored) {
  // Both assertions must come before the substr below: back() on an empty string is undefined, and
  // the last character may be cut off only once it is known to be the newline.
  ASSERT_FALSE(stored.empty());
  ASSERT_EQ(stored.back(), '\n');
  const std::string text = stored.substr(0, stored.size() - 1);
  // An ordered_json keeps keys in the order they were read, where plain json would sort them. That
  // is what lets the dump be compared with the text byte for byte and the key lists be compared by
  // position.
  auto record = nlohmann::ordered_json::parse(text);
  auto expected = nlohmann::ordered_json::parse(testing::kNewPlayerRecord);
  EXPECT_EQ(record.dump(), text) << "written without whitespace";
  std::vector<std::string> keys, expectedKeys;
  for (const auto& [key, value] : record.items()) keys.push_back(key);
  for (const auto& [key, value] : expected.items()) expectedKeys.push_back(key);
  EXPECT_EQ(keys, expectedKeys);
  // These two differ from the template once the menu has shown, so their values are left out of
  // the final comparison. It happens after the key lists are compared, so their presence and
  // position are still checked.
  for (const char* key : {"boosterDatas", "coinWatchDay"}) {
    record.erase(key);
    expected.erase(key);
  }
  EXPECT_EQ(record, expected);
}

// The 300 frames are enough to get past the splash; the next test stops at 100, which is not. A
// change to the splash's length can upset either test.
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
  // Calls get directly instead of through StoredRecord, because here the exit status matters: a
  // missing key must fail and print nothing, not report an empty value.
  auto get = RunProgram({BRIMLO_BIN, "prefs", "get", "PP_PLAYER_DATA", "--data-dir", dir.path().string()});
  EXPECT_NE(get.exitCode, 0);
  EXPECT_EQ(get.out, "");
}

TEST(CommandLine, SigtermQuitsAndSaves) {
  TempDir dir;
  // No --frames limit is given, so the game runs until the signal ends it. A zero exit status then
  // shows that SIGTERM led to an ordinary quit and not to death by signal.
  testing::ChildProcess game({BRIMLO_BIN, "--headless", "--data-dir", dir.path().string()});
  // Once the record is read, the menu's scene loads; a quit from then on has a record to save.
  ASSERT_TRUE(game.WaitForErr("Scene Gameplay loaded", std::chrono::minutes(2))) << game.Err();
  game.Signal(SIGTERM);
  ASSERT_EQ(game.Wait(), 0) << game.Err();
  ExpectNewRecordFormat(StoredRecord(dir));
}

// Two limits apply to a start level. The option itself takes anything from 0 to 2147483647, so
// this value is accepted; the game then warns and lowers it to 1000000. A value such as -1 fails
// the first limit and is refused outright.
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
  // Read after both runs: having played at the last level twice, the record still says 1000000 and
  // has not moved past it.
  EXPECT_EQ(nlohmann::json::parse(StoredRecord(dir))["level"], 1000000);
}

TEST(CommandLine, PrefsSetGetListDelete) {
  TempDir dir;
  const std::string d = dir.path().string();
  EXPECT_EQ(
      RunProgram({BRIMLO_BIN, "prefs", "set", "do_rate", "1", "--type", "int", "--data-dir", d}).exitCode, 0);
  EXPECT_EQ(RunProgram({BRIMLO_BIN, "prefs", "set", "name", "a b", "--data-dir", d}).exitCode, 0);
  EXPECT_EQ(RunProgram({BRIMLO_BIN, "prefs", "get", "do_rate", "--data-dir", d}).out, "1\n");
  // Each entry is name, type and value separated by tabs. The second one was set without --type,
  // which makes it a string, and its space survives because tabs do the separating.
  EXPECT_EQ(RunProgram({BRIMLO_BIN, "prefs", "list", "--data-dir", d}).out,
            "do_rate\tint\t1\nname\tstring\ta b\n");
  EXPECT_EQ(RunProgram({BRIMLO_BIN, "prefs", "delete", "do_rate", "--data-dir", d}).exitCode, 0);
  EXPECT_EQ(RunProgram({BRIMLO_BIN, "prefs", "list", "--data-dir", d}).out, "name\tstring\ta b\n");
  EXPECT_NE(RunProgram({BRIMLO_BIN, "prefs", "set", "x", "nope", "--type", "int", "--data-dir", d}).exitCode,
            0);
  EXPECT_NE(RunProgram({BRIMLO_BIN, "prefs", "get", "--data-dir", d}).exitCode, 0) << "get needs a key";
}

TEST(CommandLine, PrefsValuesAreStoredAsGiven) {
  TempDir dir;
  const std::string d = dir.path().string();
  // Values shaped like lists or objects, which an argument parser might split or unwrap: "[1]"
  // must not come back as "1", nor "a,b" as two values. Each set also overwrites the previous
  // value of the same key.
  for (const char* value : {"[1,2,3]", "[1]", "a,b", "[]", "{\"k\":1}"}) {
    ASSERT_EQ(RunProgram({BRIMLO_BIN, "prefs", "set", "k", value, "--data-dir", d}).exitCode, 0) << value;
    EXPECT_EQ(RunProgram({BRIMLO_BIN, "prefs", "get", "k", "--data-dir", d}).out, std::string(value) + "\n");
  }
  // A word too many is refused instead of being joined to the value or dropped, and the error
  // names it.
  const auto extra = RunProgram({BRIMLO_BIN, "prefs", "set", "k", "v", "w", "--data-dir", d});
  EXPECT_NE(extra.exitCode, 0);
  EXPECT_NE(extra.err.find("w"), std::string::npos) << extra.err;
}

TEST(CommandLine, ANumberOutOfRangeNamesItsBoundsPlainly) {
  TempDir dir;
  const std::string d = dir.path().string();
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // The values sit just past a limit, far past it, or are not whole numbers in plain digits. For
  // example 18446744073709551616 is 2^64, one more than the largest seed, while 1e3 is refused for
  // --frames although it equals 1000. 1e39 is beyond the largest float, about 3.4e38.
  const Case cases[] = {
      {{"--frames", "0"}, "--frames: expected a whole number from 1 to 9223372036854775807"},
      {{"--frames", "99999999999999999999"},
       "--frames: expected a whole number from 1 to 9223372036854775807"},
      {{"--frames", "1e3"}, "--frames: expected a whole number from 1 to 9223372036854775807"},
      {{"--seed", "-1"}, "--seed: expected a whole number from 0 to 18446744073709551615"},
      {{"--seed", "18446744073709551616"}, "--seed: expected a whole number from 0 to 18446744073709551615"},
      {{"--start-level", "-1"}, "--start-level: expected a whole number from 0 to 2147483647"},
      {{"--autoplay", "99999999999"}, "--autoplay: expected a whole number from 1 to 2147483647"},
      {{"prefs", "set", "k", "99999999999", "--type", "int"},
       "cannot store '99999999999' as int: expected a whole number from -2147483648 to 2147483647"},
      {{"prefs", "set", "k", "1e39", "--type", "float"},
       "cannot store '1e39' as float: expected a number from"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv{BRIMLO_BIN};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    argv.insert(argv.end(), {"--data-dir", d});
    if (c.args[0] != "prefs") argv.push_back("--headless");  // in case the value were taken
    const auto run = RunProgram(argv);
    EXPECT_NE(run.exitCode, 0) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // Keeps the refusal short, so that the bounds are not buried in a long text.
    EXPECT_LT(run.err.size(), 300u) << run.err;
  }
  // Both prefs cases above use the key k, so its absence shows that neither refused value left
  // anything behind.
  EXPECT_EQ(RunProgram({BRIMLO_BIN, "prefs", "get", "k", "--data-dir", d}).exitCode, 1)
      << "nothing was stored";
}

TEST(CommandLine, ASettingsFileThatCannotBeUsedIsNamedAndEndsTheRun) {
  TempDir dir;
  struct Case {
    const char* name;
    const char* text;
    const char* why;
  };
  // One file is valid JSON of the wrong kind, the other is not JSON at all. "garbage{" already
  // fails at its first character, hence byte 1.
  for (const Case& c : {Case{"array.json", "[1,2,3]", "it holds a JSON array, not an object of settings"},
                        Case{"garbage.json", "garbage{", "invalid JSON text near byte 1"}}) {
    const auto file = dir.path() / c.name;
    std::ofstream(file) << c.text;
    const auto run = RunProgram({BRIMLO_BIN, "--headless", "--frames", "1", "--data-dir",
                                 (dir.path() / "data").string(), "--settings", file.string()});
    EXPECT_EQ(run.exitCode, 1) << c.name;
    EXPECT_NE(run.err.find("settings file " + file.string() + " cannot be used: " + c.why), std::string::npos)
        << run.err;
    // The game logs a line with this word when a scene loads, so its absence shows the run ended
    // before any scene did.
    EXPECT_EQ(run.err.find("Scene"), std::string::npos) << "the game does not start: " << run.err;
  }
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
