/*
 * Checks how the ads controller reads, merges, replaces and writes the file that keeps the watch
 * counts. Making the fixture is already a first start and leaves a fresh file; most tests then put
 * other bytes in its place, call Start again and look at the records, the log and the file.
 * Content that cannot be used is logged and replaced by fresh records, and the start goes on. A
 * stored count of 1 uses up the quota of "default", so CanShowAds tells fresh records from stored
 * ones.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "game/ads/ads_fixture.h"
#include "game/ads/binary_string_record.h"

namespace brimlo {
namespace {

using namespace std::string_literals;
using testing::AdsFixture;

// The framing around a JSON text of 73 bytes (0x49).
const std::string kFreshFile =
    "\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00"
    "\x06\x01\x00\x00\x00\x49"
    R"({"adsCollection":[{"adsName":"default","adsCount":0,"adsTimeStamp":0.0}]})"
    "\x0b"s;

// Frames a JSON text with the game's own encoder. kFreshFile spells its bytes out instead, so a
// change in the encoder is noticed there and not hidden by using it on both sides.
std::string FileWith(const std::string& json) {
  return EncodeBinaryStringRecord(json);
}

// Files of the folder that a write left behind beside the ads data file.
std::vector<std::string> LeftoverTemporaries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(kAdsDataFileName) && name != kAdsDataFileName) names.push_back(name);
  }
  return names;
}

// Binary mode keeps the bytes as they are; a file that cannot be opened reads as an empty string.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The fixture's constructor does the first start, so the file is there before the first check.
// Zero providers are enough, as no ad is shown.
TEST(AdsDataFile, FirstStartWritesOneFreshDefaultRecord) {
  AdsFixture f(0);
  EXPECT_EQ(f.AdsFileBytes(), kFreshFile);
  EXPECT_EQ(f.Ads().dataPath(), f.AdsFile().string());
  EXPECT_TRUE(LeftoverTemporaries(f.dir.path()).empty());
}

TEST(AdsDataFile, AnUnreadableFileIsReplacedAndTheStartGoesOn) {
  // Its count is 1, so if the shortened copy were accepted after all, CanShowAds would be false
  // below.
  const std::string valid =
      FileWith(R"({"adsCollection":[{"adsName":"default","adsCount":1,"adsTimeStamp":5.0}]})");
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"garbage", "this is not an ads data file at all"},
      {"empty file", ""},
      {"cut short", valid.substr(0, valid.size() - 10)},
      {"malformed JSON", FileWith(R"({"adsCollection":[{"adsName":)")},
      {"JSON of another shape", FileWith(R"({"adsCollection":[{"adsCount":"one"}]})")},
      {"JSON that is no object", FileWith("[1,2,3]")},
  };
  for (const Case& c : cases) {
    AdsFixture f(0);
    // Replaces the file left by the first start; the second Start is the one that reads these
    // bytes.
    f.WriteAdsFile(c.bytes);
    engine::log::Capture log;
    f.Start(0, 2);
    EXPECT_TRUE(log.Contains("[error] The ads data file")) << c.name;
    EXPECT_EQ(f.AdsFileBytes(), kFreshFile) << c.name;
    EXPECT_TRUE(f.Ads().CanShowAds("default")) << c.name;
    // Bad data must not stop the splash scene from going on to gameplay.
    f.RunTo(4);
    EXPECT_EQ(f.runtime->ActiveScene(), "Gameplay") << c.name;
  }
}

TEST(AdsDataFile, BytesAfterTheEndRecordAreIgnored) {
  AdsFixture f(0);
  const std::string stored =
      FileWith(R"({"adsCollection":[{"adsName":"default","adsCount":1,"adsTimeStamp":5.5}]})");
  // What follows the end looks like one more record and then plain junk. The s suffix makes a
  // std::string of the whole literal; as a C string it would end at its first zero byte.
  f.WriteAdsFile(stored + "\x06\x01\x00\x00\x00\x03xyz\x0b trailing junk"s);
  engine::log::Capture log;
  f.Start(0, 2);
  EXPECT_FALSE(log.Contains("[error]"));
  const AdsData& record = f.Ads().adsDataCollection().adsCollection.at(0);
  EXPECT_EQ(record.adsCount, 1);
  EXPECT_EQ(record.adsTimeStamp, 5.5);
}

// The kinds known to the game decide which records exist in memory, and the file supplies no more
// than their counts. Names are compared exactly, so a stored "Default" is dropped with a warning
// and "default" starts at 0.
TEST(AdsDataFile, TheMergeKeepsTheBuiltInKindsAndCarriesTheirStoredCountsOver) {
  struct Case {
    const char* name;
    const char* stored;
    int defaultCount;     // of the one record "default" in memory after the start
    const char* dropped;  // named by a log line, or null
  };
  const Case cases[] = {
      {"other names only",
       R"({"adsCollection":[{"adsName":"video","adsCount":2,"adsTimeStamp":7.0},)"
       R"({"adsName":"banner","adsCount":1,"adsTimeStamp":3.0}]})",
       0, "video"},
      {"an extra name beside default",
       R"({"adsCollection":[{"adsName":"video","adsCount":2,"adsTimeStamp":7.0},)"
       R"({"adsName":"default","adsCount":1,"adsTimeStamp":5.5}]})",
       1, "video"},
      {"a name differing in case",
       R"({"adsCollection":[{"adsName":"Default","adsCount":1,"adsTimeStamp":3.0}]})", 0, "Default"},
      {"default alone", R"({"adsCollection":[{"adsName":"default","adsCount":1,"adsTimeStamp":5.5}]})", 1,
       nullptr},
      {"no records", R"({"adsCollection":[]})", 0, nullptr},
      {"no collection", R"({})", 0, nullptr},
  };
  for (const Case& c : cases) {
    AdsFixture f(0);
    f.WriteAdsFile(FileWith(c.stored));
    engine::log::Capture log;
    f.Start(0, 2);
    const std::vector<AdsData>& records = f.Ads().adsDataCollection().adsCollection;
    // One record whatever was stored: extra names are dropped, and an absent "default" is added.
    ASSERT_EQ(records.size(), 1u) << c.name;
    EXPECT_EQ(records[0].adsName, "default") << c.name;
    EXPECT_EQ(records[0].adsCount, c.defaultCount) << c.name;
    if (c.dropped)
      EXPECT_TRUE(log.Contains("[warning] The ads data hold a record '"s + c.dropped + "'")) << c.name;
    else
      EXPECT_FALSE(log.Contains("[warning] The ads data")) << c.name;
    // Dropped records therefore stay on disk after a start that changed nothing else.
    EXPECT_EQ(f.AdsFileBytes(), FileWith(c.stored)) << "a merge alone writes nothing: " << c.name;
  }
}

// Stores records under two other names, then uses up the quota of "default". The second Start
// reads the file again, which shows that the count was saved and not just held in memory.
TEST(AdsDataFile, AStoredListOfOtherNamesDoesNotLiftTheDefaultQuota) {
  AdsFixture f(0);
  f.WriteAdsFile(FileWith(R"({"adsCollection":[{"adsName":"a","adsCount":0,"adsTimeStamp":0.0},)"
                          R"({"adsName":"b","adsCount":0,"adsTimeStamp":0.0}]})"));
  f.Start(0, 2);
  f.Ads().OnWatchAdsCompleted("default");
  EXPECT_FALSE(f.Ads().CanShowAds("default"));
  f.Start(0, 2);
  EXPECT_FALSE(f.Ads().CanShowAds("default")) << "the show was stored under its own name";
}

TEST(AdsDataFile, TheMergeTakesTheLastStoredRecordOfTheName) {
  AdsDataCollection stored;
  stored.adsCollection = {AdsData("default"), AdsData("default")};
  stored.adsCollection[1].adsCount = 4;
  // The result follows the order of the settings given here. The two stored "default" records
  // become one with the later count of 4, and the two names without a record get one at 0.
  stored.UpdateAdsCollection({AdsSetting{}, AdsSetting{"video", 2, 60}, AdsSetting{"banner", 1, 10}});
  ASSERT_EQ(stored.adsCollection.size(), 3u);
  EXPECT_EQ(stored.adsCollection[0].adsCount, 4);
  EXPECT_EQ(stored.adsCollection[1].adsName, "video");
  EXPECT_EQ(stored.adsCollection[1].adsCount, 0);
}

TEST(AdsDataFile, AFailedWriteLeavesNoTemporaryAndKeepsTheRecordsInMemory) {
  AdsFixture f(0);
  // A folder that is not empty cannot be renamed over, so the new content has nowhere to go.
  std::filesystem::remove(f.AdsFile());
  // The folder inside makes the place not empty, so a rename onto it fails.
  std::filesystem::create_directories(f.AdsFile() / "inside");
  engine::log::Capture log;
  f.Ads().OnWatchAdsCompleted("default");
  EXPECT_TRUE(log.Contains("[error] The ads data could not be written"));
  EXPECT_TRUE(std::filesystem::is_directory(f.AdsFile() / "inside"));
  EXPECT_TRUE(LeftoverTemporaries(f.dir.path()).empty());
  // The show still counts for this run, although it could not be saved.
  EXPECT_EQ(f.Ads().adsDataCollection().adsCollection.at(0).adsCount, 1);
}

// What may sit in the place of the file instead of a file: none of it is read, none blocks the start,
// and a link's target is never written through.
TEST(AdsDataFile, AnythingButARegularFileInItsPlaceIsRefusedAndReplaced) {
  struct Case {
    const char* name;
    // Puts something in the file's place; `outside` is a file elsewhere that a link can point to.
    // It returns void because gtest's ASSERT macros need that.
    std::function<void(const std::filesystem::path& file, const std::filesystem::path& outside)> plant;
    const char* logged;
  };
  const Case cases[] = {
      {"FIFO", [](const auto& file, const auto&) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
       "is not a regular file"},
      {"link to a valid file elsewhere",
       [](const auto& file, const auto& outside) { std::filesystem::create_symlink(outside, file); },
       "is a symbolic link"},
  };
  for (const Case& c : cases) {
    AdsFixture f(0);
    const std::filesystem::path outside = f.dir.path() / "outside.dat";
    const std::string outsideBytes =
        FileWith(R"({"adsCollection":[{"adsName":"default","adsCount":1,"adsTimeStamp":5.0}]})");
    // The temporary stream closes at the end of this statement, so the bytes are on disk before a
    // link points to them.
    std::ofstream(outside, std::ios::binary) << outsideBytes;
    // The name has to be free: mkfifo and create_symlink both fail on an existing one.
    std::filesystem::remove(f.AdsFile());
    c.plant(f.AdsFile(), outside);
    engine::log::Capture log;
    // A plain open of a FIFO for reading waits until someone writes to it, so a start that opened
    // it that way would hang here.
    f.Start(0, 2);
    EXPECT_TRUE(log.Contains(c.logged)) << c.name;
    EXPECT_TRUE(f.Ads().CanShowAds("default")) << c.name << ": fresh records, not the outside file's";
    // symlink_status does not follow links, so a link to a regular file would fail this check.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(f.AdsFile()))) << c.name;
    EXPECT_EQ(f.AdsFileBytes(), kFreshFile) << c.name;
    // Unchanged bytes show that the link itself was replaced and nothing was written to its
    // target.
    EXPECT_EQ(ReadBytes(outside), outsideBytes) << c.name;
  }
}

TEST(AdsDataFile, ALinkPlantedWhereTheTemporaryFileUsedToGoIsNotFollowed) {
  AdsFixture f(0);
  const std::filesystem::path outside = f.dir.path() / "outside";
  std::ofstream(outside) << "keep";
  // A write to a temporary of this fixed name would follow the link and overwrite the text in the
  // outside file.
  std::filesystem::create_symlink(outside, f.dir.path() / "ads_data.dat.tmp");
  f.Ads().OnWatchAdsCompleted("default");
  EXPECT_EQ(ReadBytes(outside), "keep");
  // Without this the check above would also pass if nothing had been written at all.
  EXPECT_NE(f.AdsFileBytes(), kFreshFile) << "the show was written";
}

// The first check makes sure the file really changed; after it, ResetData must bring back the
// exact bytes of a first start without a restart.
TEST(AdsDataFile, ResetDataWritesFreshRecords) {
  AdsFixture f(0);
  f.Ads().OnWatchAdsCompleted("default");
  EXPECT_NE(f.AdsFileBytes(), kFreshFile);
  f.Ads().ResetData();
  EXPECT_EQ(f.AdsFileBytes(), kFreshFile);
}

}  // namespace
}  // namespace brimlo
