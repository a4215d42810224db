/*
 * Covers the campaign list from the server's JSON to the cache file and back. Parsing refuses an
 * answer that is malformed as a whole, but drops damaged campaigns and media one by one.
 * Formatting writes a fixed key order that parses back to the same text, and the cache stores that
 * text in the binary string framing. Loading the cache gives an empty collection on failure, and
 * the log tells a damaged file from an absent one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/log.h"
#include "game/ads/binary_string_record.h"
#include "game/ads/inhouse/campaign_list.h"
#include "support/temp_dir.h"

namespace brimlo {
namespace {

using testing::TempDir;

// The second campaign has no pknId, and the first gives time before arrImages, unlike the written
// order, so the same text serves to test optional keys and reordering.
const std::string kTwoCampaigns = R"({"code":200,"result":[
  {"id":"c1","pknId":"com.example.one","targetUrl":"https://store.example/one","time":1700000000,
   "arrImages":[{"type":"6","url":"https://cdn.example/a.mp4","name":"a.mp4"},
                {"type":"1","url":"https://cdn.example/icon.png","name":"icon.png"}]},
  {"id":"c2","targetUrl":"https://store.example/two","time":5,"arrImages":[]}]})";

AdsCampaignCollection Parsed(const std::string& json) {
  CampaignListRead read = ParseCampaignList(json);
  // Not an ASSERT, because a fatal assertion can only be used in a function that returns void. A
  // failed read goes on with an empty collection, so callers assert on the result before they
  // index it.
  EXPECT_TRUE(read.collection) << read.error;
  return read.collection.value_or(AdsCampaignCollection{});
}

// Nested(2) gives {"result":[[]]}, so the brackets open depth + 1 levels with the outer object.
std::string Nested(int depth) {
  return R"({"result":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

TEST(CampaignList, ReadsCampaignsAndElementsInTheServersOrder) {
  const AdsCampaignCollection list = Parsed(kTwoCampaigns);
  EXPECT_EQ(list.code, 200);
  ASSERT_TRUE(list.result);
  ASSERT_EQ(list.result->size(), 2u);
  const AdsCampaign& first = (*list.result)[0];
  EXPECT_EQ(first.id, "c1");
  EXPECT_EQ(first.pknId, "com.example.one");
  EXPECT_EQ(first.targetUrl, "https://store.example/one");
  EXPECT_EQ(first.time, 1700000000);
  ASSERT_EQ(first.arrImages.size(), 2u);
  EXPECT_EQ(first.arrImages[0].type, "6");
  EXPECT_EQ(first.arrImages[0].url, "https://cdn.example/a.mp4");
  EXPECT_EQ(first.arrImages[1].name, "icon.png");
  EXPECT_EQ((*list.result)[1].id, "c2");
  EXPECT_TRUE((*list.result)[1].arrImages.empty());
}

TEST(CampaignList, AnswersWithoutCampaignsAndRefusedAnswers) {
  struct Case {
    const char* name;
    std::string json;
    bool read;
    bool hasResult;
  };
  // A missing or null result leaves the optional empty, while [] fills it with an empty list.
  // Nested(10) is read as well: its inner array is no campaign, but that does not spoil the list.
  // In the huge case the padding alone is 1 MiB, so the whole answer is larger than that.
  const Case cases[] = {
      {"no result", R"({"code":1})", true, false},
      {"result null", R"({"code":1,"result":null})", true, false},
      {"empty result", R"({"result":[]})", true, true},
      {"keys in other letter case", R"({"CODE":3,"Result":[]})", true, true},
      {"garbage", "<html>502 Bad Gateway</html>", false, false},
      {"cut short", R"({"result":[{"id":"c1")", false, false},
      {"no object", R"([{"id":"c1"}])", false, false},
      {"result of another type", R"({"result":"none"})", false, false},
      {"deep nesting", Nested(40), false, false},
      {"nesting within bounds", Nested(10), true, true},
      {"huge", R"({"pad":")" + std::string(std::size_t{1} << 20, 'x') + R"(","result":[]})", false, false},
  };
  for (const Case& c : cases) {
    const CampaignListRead read = ParseCampaignList(c.json);
    EXPECT_EQ(read.collection.has_value(), c.read) << c.name;
    if (read.collection) {
      EXPECT_EQ(read.collection->result.has_value(), c.hasResult) << c.name;
    } else {
      EXPECT_FALSE(read.error.empty()) << c.name;
      // The garbage case contains "502", so finding it in the error would mean that the server's
      // text had been copied there.
      EXPECT_EQ(read.error.find("502"), std::string::npos) << c.name << ": the error quotes the answer";
    }
  }
}

TEST(CampaignList, DamagedCampaignsAndElementsAreLeftOutAlone) {
  engine::log::Capture log;
  // Of the six entries only "kept" and "last" stay. A text as time, a number as id or an object as
  // arrImages costs the whole campaign, while an absent arrImages does not. Within "kept", a
  // numeric name and a bare string cost only those elements, so one of three is left. A code that
  // is no number becomes 0.
  const AdsCampaignCollection list = Parsed(R"({"code":"ok","extra":{"x":1},"result":[
    {"id":"kept","time":1,"unknown":[1,2],"arrImages":[
      {"type":"4","name":7},
      {"type":"5","url":"u","name":"good.png","size":12},
      "not an element"]},
    {"id":"bad time","time":"yesterday","arrImages":[]},
    {"id":9,"time":2},
    {"id":"bad media","time":3,"arrImages":{"type":"1"}},
    42,
    {"id":"last","time":4}]})");
  EXPECT_EQ(list.code, 0);
  ASSERT_TRUE(list.result);
  ASSERT_EQ(list.result->size(), 2u);
  const AdsCampaign& kept = (*list.result)[0];
  EXPECT_EQ(kept.id, "kept");
  ASSERT_EQ(kept.arrImages.size(), 1u);
  EXPECT_EQ(kept.arrImages[0].name, "good.png");
  EXPECT_EQ((*list.result)[1].id, "last");
  // The log counts positions in the server's list from 0, including dropped entries, so the bare
  // 42 is campaign 4.
  EXPECT_TRUE(log.Contains("campaign 1 has an unreadable 'time'"));
  EXPECT_TRUE(log.Contains("campaign 4 is no object"));
  EXPECT_TRUE(log.Contains("campaign 0 keeps 1 of its 3 media"));
}

TEST(CampaignList, WritesTheKeysInTheirOrderAndReadsBackTheSame) {
  const AdsCampaignCollection list = Parsed(kTwoCampaigns);
  const std::string text = FormatCampaignList(list);
  EXPECT_TRUE(text.starts_with(
      R"({"code":200,"result":[{"id":"c1","pknId":"com.example.one","targetUrl":"https://store.example/one",)"
      R"("arrImages":[{"type":"6","url":"https://cdn.example/a.mp4","name":"a.mp4","targetUrl":"","id":""},)"))
      << text;
  // Parsing the written text and writing it again must change nothing, or a cached list would
  // drift with each save.
  EXPECT_EQ(FormatCampaignList(Parsed(text)), text);
  // An absent result is left out rather than written as [], which keeps it distinct from an empty
  // list when read back.
  EXPECT_EQ(FormatCampaignList(AdsCampaignCollection{}), R"({"code":0})");
}

class CampaignCache : public ::testing::Test {
 protected:
  // Opening the stream truncates the file, so each case fully replaces the bytes of the one
  // before.
  void WriteBytes(const std::string& bytes) const { std::ofstream(file, std::ios::binary) << bytes; }

  // Must stay above file: members are initialised in the order of their declaration, and file is
  // built from this folder's path.
  TempDir dir;
  std::filesystem::path file = dir.path() / kCampaignCacheFileName;
};

TEST_F(CampaignCache, RoundTripsTheListInTheAdsDataFraming) {
  const AdsCampaignCollection list = Parsed(kTwoCampaigns);
  std::string error;
  ASSERT_TRUE(SaveCampaignCache(file, list, error)) << error;
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  // Compares the raw bytes, since a round trip alone would also pass if saving and loading shared
  // some other format.
  EXPECT_EQ(bytes, EncodeBinaryStringRecord(FormatCampaignList(list)));
  EXPECT_EQ(FormatCampaignList(LoadCampaignCache(file)), FormatCampaignList(list));
}

TEST_F(CampaignCache, NoFileGivesAnEmptyCollectionQuietly) {
  engine::log::Capture log;
  EXPECT_FALSE(LoadCampaignCache(file).result);
  // Having no cache yet is an ordinary state, so it must not log anything, unlike a damaged file.
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CampaignCache, ADamagedFileIsLoggedAndGivesAnEmptyCollection) {
  const std::string good = EncodeBinaryStringRecord(kTwoCampaigns);
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The first three cases fail in the binary framing. The last two have a valid frame, so they get
  // as far as the JSON inside and fail there.
  const Case cases[] = {
      {"empty", ""},
      {"garbage", "not a record at all"},
      {"cut short", good.substr(0, good.size() / 2)},
      {"no campaign list inside", EncodeBinaryStringRecord("[1,2]")},
      {"malformed JSON inside", EncodeBinaryStringRecord(R"({"result":[)")},
  };
  for (const Case& c : cases) {
    WriteBytes(c.bytes);
    // A new capture for each case, so that a message from an earlier case cannot satisfy the
    // check.
    engine::log::Capture log;
    EXPECT_FALSE(LoadCampaignCache(file).result) << c.name;
    EXPECT_TRUE(log.Contains("[error] The in-house campaign cache")) << c.name;
  }
}

TEST_F(CampaignCache, ALinkInTheFilesPlaceIsRefused) {
  const std::filesystem::path elsewhere = dir.path() / "elsewhere.dat";
  // The link's target holds a good list, so following it would yield a result; the refusal can
  // only come from the link itself.
  std::ofstream(elsewhere, std::ios::binary) << EncodeBinaryStringRecord(kTwoCampaigns);
  std::filesystem::create_symlink(elsewhere, file);
  engine::log::Capture log;
  EXPECT_FALSE(LoadCampaignCache(file).result);
  EXPECT_TRUE(log.Contains("[error] The in-house campaign cache"));
}

TEST_F(CampaignCache, AListTooLargeToReadBackIsNotWritten) {
  AdsElement element;
  // The url alone is as long as the limit, so the keys and brackets around it push the formatted
  // list over.
  element.url = std::string(kMaxCampaignListBytes, 'u');
  AdsCampaign campaign;
  campaign.arrImages = {element};
  AdsCampaignCollection collection;
  collection.result = std::vector<AdsCampaign>{campaign};
  std::string error;
  EXPECT_FALSE(SaveCampaignCache(file, collection, error));
  EXPECT_NE(error.find("more than"), std::string::npos) << error;
  // The size has to be checked before the file is opened for writing, or an empty or partial cache
  // could be left behind.
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace brimlo
