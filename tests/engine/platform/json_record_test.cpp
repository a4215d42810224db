/*
 * Checks the conversion between JSON text and plain structs that list their fields through a
 * Fields template. ReadRecord takes all or nothing, ReadRecordFieldByField skips what it cannot
 * read and returns the paths of those fields, ParseLimited bounds size and nesting, and
 * WriteRecord produces compact text. Most tests read into a fresh Sample and compare it with
 * another one changed by hand, so an unexpected change to a field shows up. Log captures check
 * that failures are reported without quoting the data.
 */
#include "engine/platform/json_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/log.h"

namespace {

using engine::json::ParseLimited;
using engine::json::ReadRecord;
using engine::json::WriteRecord;

// The fixed underlying type makes any int32_t a valid value, so 7 can be read without a matching
// name, while 4294967296 is out of range.
enum class Mode : int32_t { Calm = 0, Busy = 1, Wild = 2 };

struct Item {
  int32_t id = 0;
  int32_t qty = 0;
  bool operator==(const Item&) const = default;
  // One template serves reading and writing: the visitor gets each JSON name with a reference to
  // its member. The order of the calls is the order of the written text.
  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("qty", qty);
  }
};

// Several defaults differ from zero so that a field kept at its default can be told from one that
// was reset. The tests fill this struct by position, so reordering its members means changing
// those lists as well.
struct Sample {
  int32_t level = 1;
  int64_t big = 0;
  uint32_t count = 0;
  bool music = true;
  float ratio = 0.5f;
  double stamp = 0;
  std::string name = "new";
  Mode mode = Mode::Calm;
  std::vector<Item> items;
  std::vector<int32_t> numbers;
  // Differs from the 0, 0 of a new Item: reading {"best":{"qty":4}} must leave id at 5, which
  // shows that the nested record is merged and not rebuilt.
  Item best{5, 6};
  bool operator==(const Sample&) const = default;
  template <class V>
  void Fields(V& v) {
    v("level", level);
    v("big", big);
    v("count", count);
    v("music", music);
    v("ratio", ratio);
    v("stamp", stamp);
    v("name", name);
    v("mode", mode);
    v("items", items);
    v("numbers", numbers);
    v("best", best);
  }
};

struct ReadCase {
  const char* what;
  std::string text;
  std::function<void(Sample&)> expect;  // how the read changes a new record; nullptr: the read fails
};

// Names a case in test listings.
void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << c.what;
}

// Nested(2) gives "[[]]". Inside an object the object itself adds one level, so Nested(63) makes
// 64 levels there and Nested(64) makes 65.
std::string Nested(int depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

class ReadRecordTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadRecordTest, ReadsLenientlyOrLeavesTheRecordUntouched) {
  const ReadCase& c = GetParam();
  engine::log::Capture log;
  Sample read;
  const bool ok = ReadRecord(c.text, read);
  Sample expected;
  // For a case that must fail, expected stays a new record, so the comparison below also proves
  // that nothing was changed.
  if (c.expect) c.expect(expected);
  EXPECT_EQ(ok, c.expect != nullptr);
  EXPECT_EQ(read, expected);
  // A warning has to appear exactly when the read fails; ignored keys and missing fields are no
  // reason for one.
  EXPECT_EQ(log.Contains("[warning]"), !ok);
}

// Many failing texts start with a good "level":5. A reader that assigned fields as it went would
// leave 5 behind, while the expected record still has 1.
const ReadCase kReadCases[] = {
    {"every field",
     R"({"level":3,"big":-9007199254740993,"count":4294967295,"music":false,"ratio":0.25,"stamp":17.5,)"
     R"("name":"Zoë","mode":2,"items":[{"id":1,"qty":2}],"numbers":[7,-8],"best":{"id":1,"qty":1}})",
     [](Sample& s) {
       // The large negative number is one past 2 to the 53rd in size, which a double cannot hold,
       // so reading it by way of a double would change it.
       s = {3,     -9007199254740993, 4294967295u, false,   0.25f, 17.5,
            "Zoë", Mode::Wild,        {{1, 2}},    {7, -8}, {1, 1}};
     }},
    {"empty object keeps new values", "{}", [](Sample&) {}},
    {"keys in other letter case", R"({"LEVEL":4,"Name":"x","BeSt":{"QTY":9}})",
     [](Sample& s) {
       s.level = 4;
       s.name = "x";
       s.best.qty = 9;
     }},
    {"unknown keys ignored", R"({"level":4,"levels":"no","extra":[1,{"a":null}]})",
     [](Sample& s) { s.level = 4; }},
    {"repeated key: last wins", R"({"level":1,"level":2})", [](Sample& s) { s.level = 2; }},
    {"repeated key in other case: last wins", R"({"level":1,"LEVEL":2})", [](Sample& s) { s.level = 2; }},
    {"last in the text wins over case variants", R"({"level":1,"LEVEL":2,"level":3})",
     [](Sample& s) { s.level = 3; }},
    {"integer in a double field", R"({"stamp":3})", [](Sample& s) { s.stamp = 3; }},
    {"any integer of an enum's range", R"({"mode":7})", [](Sample& s) { s.mode = static_cast<Mode>(7); }},
    {"list elements start as new elements", R"({"items":[{"id":1,"qty":2},{"ID":3}]})",
     [](Sample& s) {
       s.items = {{1, 2}, {3, 0}};
     }},
    {"nested record keeps its missing fields", R"({"best":{"qty":4}})", [](Sample& s) { s.best.qty = 4; }},
    {"empty lists", R"({"items":[],"numbers":[]})", [](Sample&) {}},
    {"64 levels of nesting", R"({"x":)" + Nested(63) + "}", [](Sample&) {}},
    {"fraction in an int field", R"({"level":5,"count":1.5})", nullptr},
    {"float form of a whole number in an int field", R"({"level":5,"count":2.0})", nullptr},
    {"int32 overflow", R"({"level":2147483648})", nullptr},
    {"int32 underflow", R"({"level":-2147483649})", nullptr},
    {"negative in an unsigned field", R"({"level":5,"count":-1})", nullptr},
    {"uint32 overflow", R"({"level":5,"count":4294967296})", nullptr},
    {"int64 overflow", R"({"big":9223372036854775808})", nullptr},
    {"string in an int field", R"({"level":"5"})", nullptr},
    {"number in a bool field", R"({"level":5,"music":1})", nullptr},
    {"null in a string field", R"({"level":5,"name":null})", nullptr},
    {"float beyond float range", R"({"level":5,"ratio":1e300})", nullptr},
    {"enum beyond its range", R"({"level":5,"mode":4294967296})", nullptr},
    {"object in a list field", R"({"level":5,"items":{}})", nullptr},
    {"bad element in a list", R"({"level":5,"items":[{"id":1},{"id":"x"}]})", nullptr},
    {"list in a record field", R"({"level":5,"best":[1]})", nullptr},
    {"top level is a list", "[{}]", nullptr},
    {"top level is a string", R"("{}")", nullptr},
    {"invalid JSON", R"({"level":5,)", nullptr},
    {"empty text", "", nullptr},
    {"65 levels of nesting", R"({"level":5,"x":)" + Nested(64) + "}", nullptr},
    {"over 1 MiB", R"({"level":5,"name":")" + std::string(1 << 20, 'a') + "\"}", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReadRecordTest, testing::ValuesIn(kReadCases),
                         [](const testing::TestParamInfo<ReadCase>& info) {
                           // Test names allow no spaces or punctuation, so the index names the
                           // case and PrintTo supplies the readable text.
                           return std::to_string(info.index);
                         });

TEST(ReadRecordTest, FailureNamesTheFieldButNotTheValue) {
  engine::log::Capture log;
  Sample read;
  EXPECT_FALSE(ReadRecord(R"({"items":[{"id":1},{"QTY":"secret"}]})", read));
  // The path uses the struct's spelling, qty, although the text says QTY, and the index counts
  // from zero.
  EXPECT_TRUE(log.Contains("'items[1].qty'"));
  EXPECT_FALSE(log.Contains("secret"));
}

// A field missing from the JSON keeps what the record holds now, 42, and does not fall back to the
// default of 1.
TEST(ReadRecordTest, ReadsAParsedValueOverTheCurrentRecord) {
  auto value = ParseLimited(R"({"name":"kept?"})");
  ASSERT_TRUE(value);
  Sample read;
  read.level = 42;
  ASSERT_TRUE(ReadRecord(*value, read));
  EXPECT_EQ(read.level, 42);
  EXPECT_EQ(read.name, "kept?");
}

struct FieldByFieldCase {
  const char* what;
  std::string text;
  std::function<void(Sample&)> expect;  // how the read changes a new record
  // Paths of the skipped fields, compared in order; list positions count as in the text, not as in
  // the shortened result.
  std::vector<std::string> unread;
};

TEST(ReadRecordFieldByFieldTest, AFieldThatCannotBeReadKeepsItsValueAndTheRestIsRead) {
  const FieldByFieldCase cases[] = {
      {"fraction in an int field", R"({"level":1.5,"name":"x"})", [](Sample& s) { s.name = "x"; }, {"level"}},
      {"several bad fields",
       R"({"level":"5","music":1,"ratio":1e300,"stamp":2})",
       [](Sample& s) { s.stamp = 2; },
       {"level", "music", "ratio"}},
      {"int32 overflow", R"({"level":2147483648,"count":3})", [](Sample& s) { s.count = 3; }, {"level"}},
      {"bad list elements are left out",
       R"({"items":[{"id":1},{"id":"x","qty":4},7,{"id":2}],"numbers":[1,0.5,3]})",
       [](Sample& s) {
         // An element with one bad field is dropped whole, so its qty of 4 is lost too, and the
         // element with id 2 moves up. A nested record outside a list keeps its good fields
         // instead.
         s.items = {{1, 0}, {2, 0}};
         s.numbers = {1, 3};
       },
       {"items[1]", "items[2]", "numbers[1]"}},
      {"a list that is no list", R"({"items":{},"level":2})", [](Sample& s) { s.level = 2; }, {"items"}},
      {"nested record read field by field",
       R"({"BEST":{"id":"x","qty":9}})",
       [](Sample& s) { s.best.qty = 9; },
       {"best.id"}},
      {"a record that is no record", R"({"best":[1]})", [](Sample&) {}, {"best"}},
  };
  for (const FieldByFieldCase& c : cases) {
    SCOPED_TRACE(c.what);
    engine::log::Capture log;
    Sample read;
    const auto unread = engine::json::ReadRecordFieldByField(c.text, read);
    Sample expected;
    c.expect(expected);
    // Reading on past bad fields still counts as a success; an empty result is kept for text that
    // is no object. It has to be ruled out before the dereference below.
    ASSERT_TRUE(unread);
    EXPECT_EQ(*unread, c.unread);
    EXPECT_EQ(read, expected);
    for (const std::string& path : c.unread) EXPECT_TRUE(log.Contains("'" + path)) << path;
  }
}

TEST(ReadRecordFieldByFieldTest, TextThatIsNoObjectLeavesTheRecordUntouched) {
  // A list, an object cut short, no text at all and a bare number: none gives an object whose
  // fields could be read.
  for (const char* text : {"[{}]", R"({"level":)", "", "5"}) {
    SCOPED_TRACE(text);
    Sample read;
    read.level = 42;
    EXPECT_FALSE(engine::json::ReadRecordFieldByField(text, read));
    EXPECT_EQ(read.level, 42);
  }
}

TEST(ParseLimitedTest, HonoursCustomLimitsAndThrowsOnNothing) {
  engine::log::Capture log;
  // The limits are inclusive. "[1,2]" has 5 bytes and passes; the trailing space in the next text
  // makes 6 and counts as well.
  EXPECT_TRUE(ParseLimited("[1,2]", {.maxBytes = 5}));
  EXPECT_FALSE(ParseLimited("[1,2] ", {.maxBytes = 5}));
  EXPECT_TRUE(ParseLimited(Nested(3), {.maxDepth = 3}));
  EXPECT_FALSE(ParseLimited(Nested(4), {.maxDepth = 3}));
  EXPECT_FALSE(ParseLimited(std::string(100000, '[')));               // far too deep, never closed
  // The text has 200000 bytes, below the 1048576 allowed, so it is the nesting that gets it
  // refused.
  EXPECT_FALSE(ParseLimited(Nested(100000), {.maxBytes = 1 << 20}));  // deep but well formed
  EXPECT_FALSE(ParseLimited(std::string("{\"a\":\"\xff\"}")));        // not UTF-8
  EXPECT_TRUE(ParseLimited("5"));                                     // any JSON value parses
}

TEST(ParseLimitedTest, LogsThePlaceOfAnErrorButNeverTheText) {
  engine::log::Capture log;
  // The missing comma after the second string makes the text invalid right beside the value that
  // must stay out of the log.
  EXPECT_FALSE(ParseLimited(R"({"password":"hunter2" "x"})"));
  EXPECT_TRUE(log.Contains("near byte"));
  EXPECT_FALSE(log.Contains("hunter2"));
}

TEST(WriteRecordTest, WritesFieldsInOrderWithoutWhitespace) {
  EXPECT_EQ(WriteRecord(Sample{}),
            R"({"level":1,"big":0,"count":0,"music":true,"ratio":0.5,"stamp":0.0,"name":"new","mode":0,)"
            R"("items":[],"numbers":[],"best":{"id":5,"qty":6}})");

  // Filled by position with edge values: the lowest int64_t, the highest uint32_t, and a quote and
  // a line break that need escaping.
  const Sample full{-3,
                    std::numeric_limits<int64_t>::min(),
                    4294967295u,
                    false,
                    0.1f,
                    1e20,
                    "a\"b\n",
                    Mode::Busy,
                    {{1, 2}, {3, 4}},
                    {-1},
                    {0, 0}};
  // The float is written as 0.1, its shortest form; widened to a double first it would come out as
  // 0.10000000149011612.
  EXPECT_EQ(WriteRecord(full),
            R"({"level":-3,"big":-9223372036854775808,"count":4294967295,"music":false,"ratio":0.1,)"
            R"("stamp":1e+20,"name":"a\"b\n","mode":1,"items":[{"id":1,"qty":2},{"id":3,"qty":4}],)"
            R"("numbers":[-1],"best":{"id":0,"qty":0}})");
}

// The values are ones that careless formatting would damage: a third has no exact binary form, the
// largest int64_t does not fit a double exactly, and the name is one character of three bytes.
TEST(WriteRecordTest, WrittenRecordsReadBackEqual) {
  Sample original;
  original.ratio = 1.0f / 3.0f;
  original.stamp = 1718000000.123;
  original.big = std::numeric_limits<int64_t>::max();
  original.items = {{7, 8}};
  original.name = "\xe2\x82\xac";
  Sample read;
  ASSERT_TRUE(ReadRecord(WriteRecord(original), read));
  EXPECT_EQ(read, original);
}

TEST(WriteRecordTest, InvalidUtf8IsReplacedNotThrown) {
  Sample sample;
  sample.name = "a\xff";
  // The byte ff cannot occur in UTF-8; it is written as the replacement character U+FFFD, the
  // bytes ef bf bd, and the a before it is kept.
  EXPECT_NE(WriteRecord(sample).find("\"name\":\"a\xef\xbf\xbd\""), std::string::npos);
}

}  // namespace
