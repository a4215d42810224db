#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brimlo {

// One text stored as a lone string record of the binary object serializer, the framing of the ads
// data file and of the cross-promotion cache file. Little-endian:
//   header  0x00, int32 1, int32 -1, int32 1, int32 0
//   string  0x06, int32 object id 1, the UTF-8 length in 7-bit groups (low group first, high bit set
//           while another byte follows), the UTF-8 bytes
//   end     0x0B
// Whatever follows the end record is not part of it.
std::string EncodeBinaryStringRecord(std::string_view text);

struct DecodedStringRecord {
  std::optional<std::string> text;  // set when the bytes hold a whole record
  std::string error;                // otherwise, why not
};

// Reads the record at the start of `bytes`. A text longer than maxTextBytes is refused before any
// of it is copied, as is a length that runs past the bytes given.
DecodedStringRecord DecodeBinaryStringRecord(std::string_view bytes, std::size_t maxTextBytes);

// The most bytes a record holding a text of maxTextBytes can take, end record included.
std::size_t MaxBinaryStringRecordBytes(std::size_t maxTextBytes);

}  // namespace brimlo
