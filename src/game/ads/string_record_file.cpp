/*
 * Joins the record codec to the platform's file calls, so that reading and writing agree on one
 * format.
 */
#include "game/ads/string_record_file.h"

#include "engine/platform/durable_file.h"
#include "engine/platform/regular_file.h"

namespace brimlo {

DecodedStringRecord ReadStringRecordFile(const std::filesystem::path& file, std::size_t maxTextBytes) {
  std::string bytes;
  std::string error;
  // A failed read returns the reason and no text; the decoder gets the bytes only after a read
  // that worked.
  if (!engine::ReadRegularFileHead(file, MaxBinaryStringRecordBytes(maxTextBytes), engine::Symlinks::Refuse,
                                   bytes, error))
    return {std::nullopt, std::move(error)};
  return DecodeBinaryStringRecord(bytes, maxTextBytes);
}

bool WriteStringRecordFile(const std::filesystem::path& file, std::string_view text, std::string& error) {
  return engine::ReplaceFileDurably(file, EncodeBinaryStringRecord(text), error);
}

}  // namespace brimlo
