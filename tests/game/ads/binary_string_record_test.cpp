/*
 * Pins the byte framing that wraps one string: a fixed header, a string record with its length,
 * and an end record. Encoding is compared with hand-written bytes, and decoding is tried on whole,
 * cut, altered and oversized input. A refused record must give no text and a reason in its place.
 */
#include "game/ads/binary_string_record.h"

#include <gtest/gtest.h>

#include <string>

namespace brimlo {
namespace {

using namespace std::string_literals;

// The s suffix matters: without it the strings would end at their first zero byte, which would
// leave this one empty.
const std::string kHeader = "\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00"s;
const std::string kStringStart = "\x06\x01\x00\x00\x00"s;

TEST(BinaryStringRecord, EncodesHeaderStringAndEndRecord) {
  EXPECT_EQ(EncodeBinaryStringRecord("{}"), kHeader + kStringStart + "\x02{}\x0b"s);
  EXPECT_EQ(EncodeBinaryStringRecord(""), kHeader + kStringStart + "\x00\x0b"s);
}

TEST(BinaryStringRecord, LengthsUseSevenBitGroupsLowFirst) {
  struct Case {
    std::size_t length;
    std::string prefix;
  };
  // Each byte holds seven bits, and its high bit says that another follows. 300 is 2 * 128 + 44,
  // so 44 with the high bit set (0xac) comes first, then 2. 16384 is 128 * 128, so two empty
  // groups precede the 1.
  for (const Case& c :
       {Case{127, "\x7f"}, Case{128, "\x80\x01"}, Case{300, "\xac\x02"}, Case{16384, "\x80\x80\x01"}}) {
    const std::string text(c.length, 'a');
    const std::string bytes = EncodeBinaryStringRecord(text);
    EXPECT_EQ(bytes.substr(kHeader.size() + kStringStart.size(), c.prefix.size()), c.prefix) << c.length;
    const DecodedStringRecord back = DecodeBinaryStringRecord(bytes, 1 << 20);
    ASSERT_TRUE(back.text) << back.error;
    EXPECT_EQ(*back.text, text);
  }
}

TEST(BinaryStringRecord, StopsAtTheEndRecordAndIgnoresWhatFollows) {
  const DecodedStringRecord read =
      DecodeBinaryStringRecord(EncodeBinaryStringRecord("first") + "\x06garbage\x0b\x00"s, 100);
  ASSERT_TRUE(read.text) << read.error;
  EXPECT_EQ(*read.text, "first");
}

TEST(BinaryStringRecord, EveryCutShortRecordIsRefused) {
  const std::string whole = EncodeBinaryStringRecord("{\"a\":1}");
  // Takes each length from 0 to one byte short of the whole, so the last case lacks only the end
  // record.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    const DecodedStringRecord read = DecodeBinaryStringRecord(whole.substr(0, size), 100);
    EXPECT_FALSE(read.text) << "cut to " << size << " bytes";
    EXPECT_FALSE(read.error.empty());
  }
}

TEST(BinaryStringRecord, DamagedFramingIsRefusedWithAReason) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Each case departs from a good record in one place. The bytes ff ff ff ff 0f spell 4294967295,
  // above the int32 maximum. "\x05" stands apart from "abc" because a hex escape would take in the
  // letters a, b and c as further digits.
  const Case cases[] = {
      {"not a header", "\x01"s + kHeader.substr(1) + kStringStart + "\x00\x0b"s},
      {"another header version", kHeader.substr(0, 13) + "\x01\x00\x00\x00"s + kStringStart + "\x00\x0b"s},
      {"another record type", kHeader + "\x07\x01\x00\x00\x00\x00\x0b"s},
      {"another object id", kHeader + "\x06\x02\x00\x00\x00\x00\x0b"s},
      {"length runs past the end", kHeader + kStringStart + "\x05" + "abc\x0b"},
      {"length of six groups", kHeader + kStringStart + "\x80\x80\x80\x80\x80\x01\x0b"s},
      {"length over int32", kHeader + kStringStart + "\xff\xff\xff\xff\x0f\x0b"s},
      {"no end record", kHeader + kStringStart + "\x02{}\x0c"s},
  };
  for (const Case& c : cases) {
    const DecodedStringRecord read = DecodeBinaryStringRecord(c.bytes, 100);
    EXPECT_FALSE(read.text) << c.name;
    EXPECT_FALSE(read.error.empty()) << c.name;
  }
}

TEST(BinaryStringRecord, ATextOverTheLimitIsRefusedBeforeItIsRead) {
  const std::string bytes = EncodeBinaryStringRecord(std::string(101, 'x'));
  // The limit is inclusive: 101 letters are refused at 100 and accepted at 101.
  EXPECT_FALSE(DecodeBinaryStringRecord(bytes, 100).text);
  EXPECT_TRUE(DecodeBinaryStringRecord(bytes, 101).text);
  // A length that claims 2 GiB in a file of a few bytes allocates nothing.
  EXPECT_FALSE(DecodeBinaryStringRecord(kHeader + kStringStart + "\xff\xff\xff\xff\x07"s, SIZE_MAX).text);
}

}  // namespace
}  // namespace brimlo
