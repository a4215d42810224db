/*
 * Builds the first 33 bytes of a PNG, the signature and the IHDR chunk, claiming a size of the
 * caller's choice with a matching checksum but no picture data.
 */
#include <string_view>

#include "test_doubles/test_media.h"

namespace brimlo::doubles {
namespace {

void AppendBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

// The CRC-32 of a PNG chunk, over its type and data.
uint32_t ChunkCrc(std::string_view bytes) {
  uint32_t crc = 0xffffffffu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    // The subtraction gives all ones or zero, so the polynomial applies only when the low bit is
    // set.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xffffffffu;
}

}  // namespace

std::string PngHeaderClaiming(int width, int height) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string chunk = "IHDR";
  AppendBigEndian(chunk, static_cast<uint32_t>(width));
  AppendBigEndian(chunk, static_cast<uint32_t>(height));
  chunk += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
  // The length counts 4 + 4 + 5 data bytes and not the type, which the CRC does cover.
  AppendBigEndian(png, 13);
  png += chunk;
  AppendBigEndian(png, ChunkCrc(chunk));
  return png;
}

}  // namespace brimlo::doubles
