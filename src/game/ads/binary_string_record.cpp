/*
 * Frames one text as a binary record and reads it back. Encoding appends the header, the string
 * record and the end mark to one buffer. Decoding walks the same sequence with a Reader, whose
 * position moves forward with each piece, so the reads must keep the order of the writes. The
 * first mismatch ends decoding with a message and no text.
 */
#include "game/ads/binary_string_record.h"

#include <array>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

namespace brimlo {
namespace {

constexpr unsigned char kHeaderRecord = 0x00;
constexpr unsigned char kStringRecord = 0x06;
constexpr unsigned char kEndRecord = 0x0B;
constexpr std::array<int32_t, 4> kHeaderValues = {1, -1, 1, 0};  // root id, header id, major, minor
constexpr int32_t kStringObjectId = 1;
constexpr std::size_t kHeaderBytes = 1 + 4 * kHeaderValues.size();
// A length up to int32's maximum takes at most five 7-bit groups.
constexpr std::size_t kMaxLengthBytes = 5;

// Working on the unsigned bits keeps the sign out of the shifts: -1 becomes four 0xFF bytes,
// lowest byte first on any machine.
void PutInt32(std::string& out, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

// Reads the record piece by piece; every read checks what is left first.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  std::size_t Remaining() const { return bytes_.size() - pos_; }

  std::optional<unsigned char> Byte() {
    if (Remaining() < 1) return std::nullopt;
    return static_cast<unsigned char>(bytes_[pos_++]);
  }

  std::optional<int32_t> Int32() {
    if (Remaining() < 4) return std::nullopt;
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= uint32_t{static_cast<unsigned char>(bytes_[pos_++])} << (8 * i);
    return static_cast<int32_t>(bits);
  }

  // The 7-bit group length; nullopt when it is cut short, longer than five bytes or over int32.
  std::optional<uint64_t> Length() {
    uint64_t value = 0;
    for (std::size_t i = 0; i < kMaxLengthBytes; ++i) {
      const auto byte = Byte();
      if (!byte) return std::nullopt;
      // The fifth group is shifted by 28 and can reach bit 34, hence the 64-bit value; the int32
      // limit is tested afterwards.
      value |= uint64_t{*byte & 0x7Fu} << (7 * i);
      if ((*byte & 0x80u) == 0)
        return value <= uint64_t{std::numeric_limits<int32_t>::max()} ? std::optional(value) : std::nullopt;
    }
    return std::nullopt;
  }

  // The count must not exceed Remaining(), or pos_ would pass the end and Remaining() would wrap
  // around. The view points into the input and copies nothing.
  std::string_view Take(std::size_t count) {
    const std::string_view taken = bytes_.substr(pos_, count);
    pos_ += count;
    return taken;
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

DecodedStringRecord Fail(std::string error) {
  return {std::nullopt, std::move(error)};
}

}  // namespace

std::string EncodeBinaryStringRecord(std::string_view text) {
  std::string out;
  out.reserve(kHeaderBytes + 1 + 4 + kMaxLengthBytes + text.size() + 1);
  out.push_back(static_cast<char>(kHeaderRecord));
  for (int32_t value : kHeaderValues) PutInt32(out, value);
  out.push_back(static_cast<char>(kStringRecord));
  PutInt32(out, kStringObjectId);
  uint64_t length = text.size();
  // A length of 300 gives 0xAC (44 with the high bit set), then 0x02. The test comes last so that
  // an empty text still writes its one zero byte.
  do {
    const auto group = static_cast<unsigned char>(length & 0x7F);
    length >>= 7;
    out.push_back(static_cast<char>(length ? (group | 0x80) : group));
  } while (length);
  out.append(text);
  out.push_back(static_cast<char>(kEndRecord));
  return out;
}

DecodedStringRecord DecodeBinaryStringRecord(std::string_view bytes, std::size_t maxTextBytes) {
  Reader reader(bytes);
  // A read past the end gives nullopt, which differs from any expected value, so a cut-off input
  // fails here like a wrong byte.
  if (reader.Byte() != kHeaderRecord) return Fail("the header record is missing");
  for (int32_t expected : kHeaderValues)
    if (reader.Int32() != expected) return Fail("the header record is not the one of a single string");
  const auto recordType = reader.Byte();
  if (!recordType) return Fail("the file ends after the header");
  if (*recordType != kStringRecord)
    return Fail(fmt::format("the record is of type {}, not a string", *recordType));
  if (reader.Int32() != kStringObjectId) return Fail("the string record has another object id");
  const auto length = reader.Length();
  if (!length) return Fail("the string's length is damaged");
  if (*length > maxTextBytes)
    return Fail(fmt::format("the string of {} bytes is over the limit of {} bytes", *length, maxTextBytes));
  // Take relies on this check.
  if (*length > reader.Remaining())
    return Fail(fmt::format("the string of {} bytes runs past the end of the file", *length));
  std::string text(reader.Take(static_cast<std::size_t>(*length)));
  if (reader.Byte() != kEndRecord) return Fail("the end record is missing");
  return {std::move(text), {}};
}

// Assumes the longest length field: 10 bytes of text give 38, though the actual record takes 34.
std::size_t MaxBinaryStringRecordBytes(std::size_t maxTextBytes) {
  return kHeaderBytes + 1 + 4 + kMaxLengthBytes + maxTextBytes + 1;
}

}  // namespace brimlo
