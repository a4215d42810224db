/*
 * Checks how the text of a remote value becomes a record or is refused with a reason. Raw control
 * characters inside strings are escaped so that handwritten documents can be parsed. Reading
 * matches keys whatever their case and checks types; then come the bounds of single fields and the
 * rules between them. A refusal gives no record and puts its reason in a string that stays empty
 * on success, and the tables of cases test both sides.
 */
#include "game/services/remote_config/remote_record_reader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/json_record.h"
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
  // Unknown keys are passed over, and an empty object gives a booster with empty fields.
  const auto boosters = ReadRemoteRecord<std::vector<Booster>>(R"([{"ID":1,"Name":"A","extra":0},{}])", why);
  ASSERT_TRUE(boosters);
  ASSERT_EQ(boosters->size(), 2u);
  EXPECT_EQ((*boosters)[0].id, 1);
  EXPECT_EQ((*boosters)[0].name, "A");
  EXPECT_EQ((*boosters)[1].name, "");
  // A fraction is not rounded to fit a whole number, and one bad element refuses the whole list,
  // as the 2 among strings does below.
  EXPECT_FALSE(ReadRemoteRecord<std::vector<Booster>>(R"([{"id":1.5}])", why));
  EXPECT_FALSE(ReadRemoteRecord<std::vector<std::string>>(R"(["a",2])", why));
  EXPECT_FALSE(ReadRemoteRecord<std::vector<std::string>>(R"({"a":"b"})", why));
  EXPECT_EQ(*ReadRemoteRecord<std::vector<std::string>>("[]", why), std::vector<std::string>{});
}

TEST(ReadRemoteRecord, LevelTablesThatBreakTheInvariantsAreRefused) {
  using Change = void (*)(nlohmann::json&);
  // Index 8 of the set steps and index 2 of the time steps hold the last level's values;
  // overwriting them leaves that level without a step.
  struct Case {
    const char* name;
    Change change;
    // Several cases stand in pairs on either side of a limit. At level 2, 19 sets leave 38 - 19 =
    // 19 templates, just enough, while 20 sets leave 18.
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
      {"a level of 0 sets", [](nlohmann::json& d) { d["objectSetQty"][7] = 0; }, false},
      {"a step of 0 sets", [](nlohmann::json& d) { d["objectMilestone"][0] = 0; }, false},
      {"a first level of 4 sets", [](nlohmann::json& d) { d["objectSetQty"][0] = 4; }, false},
      {"a time of a day", [](nlohmann::json& d) { d["time"][3] = 24 * 60; }, true},
      {"a time over a day", [](nlohmann::json& d) { d["timeMilestone"][5] = 24 * 60 + 1; }, false},
      // A new player has 30 kinds at level 1, and 38 at level 2, which draws from the 38 - sets
      // templates from index sets - 1 on.
      {"level 1 of 30 sets", [](nlohmann::json& d) { d["objectSetQty"][1] = 30; }, true},
      {"level 1 of 31 sets", [](nlohmann::json& d) { d["objectSetQty"][1] = 31; }, false},
      {"level 2 of 19 sets", [](nlohmann::json& d) { d["objectSetQty"][2] = 19; }, true},
      {"level 2 of 20 sets", [](nlohmann::json& d) { d["objectSetQty"][2] = 20; }, false},
      {"level 1 of 31 sets after 40 new kinds",
       [](nlohmann::json& d) {
         // Unlocks at index 0 count from level 1 on, so 40 there allow the 31 sets that are
         // refused above.
         d["objectSetQty"][1] = 31;
         d["objectAddQty"][0] = 40;
       },
       true},
      {"a step of 195 sets", [](nlohmann::json& d) { d["objectMilestone"].push_back(195); }, true},
      {"a step of 196 sets", [](nlohmann::json& d) { d["objectMilestone"].push_back(196); }, false},
      {"more unlocks than kinds", [](nlohmann::json& d) { d["objectAddQty"][4] = 1000; }, false},
  };
  for (const Case& c : cases) {
    // Parsed anew for each case, so that a refusal is due to that one change.
    nlohmann::json data = nlohmann::json::parse(Constants::STR_LEVEL_DATA);
    c.change(data);
    std::string why;
    EXPECT_EQ(ReadRemoteRecord<LevelData>(data.dump(), why).has_value(), c.usable) << c.name;
    EXPECT_EQ(why.empty(), c.usable) << c.name << ": " << why;
  }
}

// The reason a text is refused, or "" when it is read.
template <class T>
std::string WhyRefused(const std::string& text) {
  std::string why;
  const bool read = ReadRemoteRecord<T>(text, why).has_value();
  // A refusal without a reason would look to the callers like a text that was read, so the two are
  // compared here.
  EXPECT_EQ(read, why.empty()) << text;
  return why;
}

// A small catalogue shows the themed levels' share of ordinary kinds: 70 % of a level's sets come
// from the themed kinds as far as they reach, the rest from the ordinary ones.
TEST(LevelDataProblem, ThemedLevelsNeedTheOrdinaryKindsTheirThemeLacks) {
  LevelData data;
  // The record is read and checked in separate steps because ReadRemoteRecord has no parameter for
  // a catalogue.
  engine::json::ReadRecord(Constants::STR_LEVEL_DATA, data);
  const ItemKindSupply kinds{.total = 250, .normal = 100, .animal = 60, .letter = 130};
  EXPECT_EQ(LevelDataProblem(data, kinds), "");
  data.objectMilestone.push_back(160);  // 60 animal kinds and 100 ordinary
  EXPECT_EQ(LevelDataProblem(data, kinds), "");
  // 70 % of 161 sets is about 113, but there are 60 animal kinds, which leaves 101 sets for 100
  // ordinary kinds. The 130 letter kinds cover their share, so the animal theme sets the limit.
  data.objectMilestone.push_back(161);
  EXPECT_NE(LevelDataProblem(data, kinds).find("step of 161 sets"), std::string::npos);
}

TEST(ReadRemoteRecord, RecordsOutsideTheirBoundsAreRefusedNamingTheField) {
  // Left open after starChest: a case adds that part and the closing brace. The levelChest given
  // here is good, so a refusal is due to what was added.
  const std::string chest =
      R"({"levelChest":{"coinMin":1,"coinMax":2,"boosterMin":1,"boosterMax":2},"starChest":)";
  // Day 1 is a Monday and 6 a Saturday, so both pairs of texts are needed. The weekday pair is
  // given here; the cases supply, break or omit the weekend pair.
  const std::string push = R"({"pushCount":2,"pushDays":[1,6],"title":["a"],"des":["b"],)";
  // With a pushCount of 0, which a missing key also gives, days and texts need not match, but the
  // times are still checked: 23.75 is a time of day, 24 is not. A maximum must not be below its
  // minimum, so coinMax 4 fails against coinMin 5.
  struct Case {
    // Filled while the array is built, before the loop runs. It has to own its characters, since
    // WhyRefused returns a temporary.
    std::string why;
    const char* names;  // "" when the text is read
  } cases[] = {
      {WhyRefused<ShopConfigRemote>(R"({"freeCoin":[0,1000000],"watchCoin":1000000})"), ""},
      {WhyRefused<ShopConfigRemote>(R"({"freeCoin":[40,2147483647],"watchCoin":30})"),
       "'freeCoin' holds 2147483647"},
      {WhyRefused<ShopConfigRemote>(R"({"freeCoin":[-40]})"), "'freeCoin' holds -40"},
      {WhyRefused<ShopConfigRemote>(R"({"freeCoin":[40],"watchCoin":-1})"), "'watchCoin' is -1"},
      {WhyRefused<ChestConfigRemote>(chest + R"({"coinMax":1000000,"chanceBooster2":100}})"), ""},
      {WhyRefused<ChestConfigRemote>(chest + R"({"coinMin":2147483647,"coinMax":2147483647}})"),
       "'starChest.coinMin' is 2147483647"},
      {WhyRefused<ChestConfigRemote>(chest + R"({"coinMin":5,"coinMax":4}})"), "'starChest.coinMax' is 4"},
      {WhyRefused<ChestConfigRemote>(chest + R"({"boosterMin":-1}})"), "'starChest.boosterMin' is -1"},
      {WhyRefused<ChestConfigRemote>(chest + R"({"chanceBooster2":101}})"),
       "'starChest.chanceBooster2' is 101"},
      {WhyRefused<ChestConfigRemote>(R"({"levelChest":{"coinMin":-5}})"), "'levelChest.coinMin' is -5"},
      {WhyRefused<std::vector<Booster>>(R"([{"id":2,"levelUnlock":4,"price":1000000}])"), ""},
      {WhyRefused<std::vector<Booster>>(R"([{"id":2,"price":100},{"id":3,"price":-100}])"),
       "'price of booster 3' is -100"},
      {WhyRefused<std::vector<Booster>>(R"([{"id":0,"price":1000001}])"), "'price of booster 0' is 1000001"},
      {WhyRefused<std::vector<Booster>>(R"([{"id":1,"levelUnlock":-1}])"),
       "'levelUnlock of booster 1' is -1"},
      {WhyRefused<std::vector<Booster>>("[]"), "the list holds no booster"},
      {WhyRefused<AdsConfigRemote>(R"({"adsTime":86400,"objectMin":0,"levelShow":1000000})"), ""},
      {WhyRefused<AdsConfigRemote>(R"({"adsTime":-1})"), "'adsTime' is -1"},
      {WhyRefused<AdsConfigRemote>(R"({"objectMin":-20})"), "'objectMin' is -20"},
      {WhyRefused<AdsConfigRemote>(R"({"levelShow":2000000})"), "'levelShow' is 2000000"},
      {WhyRefused<PushNotiConfigRemote>(push +
                                        R"("titleWeekend":["c"],"desWeekend":["d"],"pushTime":23.75})"),
       ""},
      {WhyRefused<PushNotiConfigRemote>(R"({"pushCount":0,"pushTime":0,"title":["a","b"]})"), ""},
      {WhyRefused<PushNotiConfigRemote>(R"({"pushTime":25})"), "'pushTime' is 25"},
      {WhyRefused<PushNotiConfigRemote>(R"({"pushTime":24})"), "'pushTime' is 24"},
      {WhyRefused<PushNotiConfigRemote>(R"({"pushTimeWeekend":-0.5})"), "'pushTimeWeekend' is -0.5"},
      {WhyRefused<PushNotiConfigRemote>(R"({"pushCount":31})"), "'pushCount' is 31"},
      {WhyRefused<PushNotiConfigRemote>(R"({"pushCount":-1})"), "'pushCount' is -1"},
      {WhyRefused<PushNotiConfigRemote>(R"({"pushDays":[0,7]})"), "'pushDays' holds 7"},
      {WhyRefused<PushNotiConfigRemote>(R"({"pushCount":1,"title":["a"],"des":["b"]})"),
       "'pushDays' is empty"},
      {WhyRefused<PushNotiConfigRemote>(push + R"("titleWeekend":["c"],"desWeekend":[]})"),
       "'titleWeekend' and 'desWeekend'"},
      {WhyRefused<PushNotiConfigRemote>(R"({"pushCount":1,"pushDays":[2],"title":["a","b"],"des":["c"]})"),
       "'title' and 'des'"},
      {WhyRefused<PushNotiConfigRemote>(R"({"pushCount":1,"pushDays":[2]})"), "holds a weekday but 'title'"},
      {WhyRefused<PushNotiConfigRemote>(push + "\"pushTime\":1}"), "holds a weekend day but 'titleWeekend'"},
  };
  for (const Case& c : cases) {
    // The empty text needs its own branch: a search for it succeeds in any reason, so a refusal
    // would pass unnoticed.
    if (*c.names == 0) {
      EXPECT_EQ(c.why, "");
    } else {
      EXPECT_NE(c.why.find(c.names), std::string::npos) << c.why << " names no " << c.names;
    }
  }
}

}  // namespace
}  // namespace brimlo
