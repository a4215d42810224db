#include "game/services/remote_config/remote_record_reader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/core/booster.h"
#include "game/core/constants.h"
#include "game/services/remote_config/lenient_json_text.h"

namespace brimlo {
namespace {

TEST(LenientJsonText, RawControlCharactersAreEscapedInsideStringsOnly) {
  struct Case {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"{\"a\":\"one\ntwo\"}", R"({"a":"one\ntwo"})"},
      {"{\n\"a\":\t1\r\n}", "{\n\"a\":\t1\r\n}"},  // whitespace between tokens stays
      {"[\"tab\there\",\"cr\rx\",\"bell\x01\"]", R"(["tab\there","cr\rx","bell\u0001"])"},
      {"[\"quote \\\" then\nbreak\",\"\\\\\",\"x\ny\"]", R"(["quote \" then\nbreak","\\","x\ny"])"},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeControlCharactersInStrings(c.text), c.escaped) << c.text;
}

TEST(ReadRemoteRecord, ListsFollowTheRecordRules) {
  std::string why;
  const auto boosters = ReadRemoteRecord<std::vector<Booster>>(R"([{"ID":1,"Name":"A","extra":0},{}])", why);
  ASSERT_TRUE(boosters);
  ASSERT_EQ(boosters->size(), 2u);
  EXPECT_EQ((*boosters)[0].id, 1);
  EXPECT_EQ((*boosters)[0].name, "A");
  EXPECT_EQ((*boosters)[1].name, "");
  EXPECT_FALSE(ReadRemoteRecord<std::vector<Booster>>(R"([{"id":1.5}])", why));
  EXPECT_FALSE(ReadRemoteRecord<std::vector<std::string>>(R"(["a",2])", why));
  EXPECT_FALSE(ReadRemoteRecord<std::vector<std::string>>(R"({"a":"b"})", why));
  EXPECT_EQ(*ReadRemoteRecord<std::vector<std::string>>("[]", why), std::vector<std::string>{});
}

TEST(ReadRemoteRecord, LevelTablesThatBreakTheInvariantsAreRefused) {
  using Change = void (*)(nlohmann::json&);
  struct Case {
    const char* name;
    Change change;
    bool usable;
  } cases[] = {
      {"the default", [](nlohmann::json&) {}, true},
      {"longer per-level lists", [](nlohmann::json& d) { d["objectAddQty"].push_back(0); }, true},
      {"29 sets", [](nlohmann::json& d) { d["objectSetQty"].erase(0); }, false},
      {"29 times", [](nlohmann::json& d) { d["time"].erase(0); }, false},
      {"29 unlocks", [](nlohmann::json& d) { d["objectAddQty"].erase(0); }, false},
      {"no set steps", [](nlohmann::json& d) { d["objectMilestone"] = nlohmann::json::array(); }, false},
      {"no time steps", [](nlohmann::json& d) { d.erase("timeMilestone"); }, false},
      {"last sets not a step", [](nlohmann::json& d) { d["objectMilestone"][8] = 61; }, false},
      {"last time not a step", [](nlohmann::json& d) { d["timeMilestone"][2] = 6; }, false},
      {"negative time", [](nlohmann::json& d) { d["time"][4] = -1; }, false},
      {"negative step", [](nlohmann::json& d) { d["timeMilestone"][0] = -3; }, false},
  };
  for (const Case& c : cases) {
    nlohmann::json data = nlohmann::json::parse(Constants::STR_LEVEL_DATA);
    c.change(data);
    std::string why;
    EXPECT_EQ(ReadRemoteRecord<LevelData>(data.dump(), why).has_value(), c.usable) << c.name;
    EXPECT_EQ(why.empty(), c.usable) << c.name << ": " << why;
  }
}

}  // namespace
}  // namespace brimlo
