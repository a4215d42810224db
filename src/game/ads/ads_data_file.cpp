#include "game/ads/ads_data_file.h"

#include "engine/platform/json_record.h"
#include "engine/platform/regular_file.h"
#include "game/ads/binary_string_record.h"
#include "game/ads/durable_file.h"

namespace brimlo {
namespace {

// The JSON reader takes no more than this, so a larger string is refused before it is copied.
const std::size_t kMaxTextBytes = engine::json::InputLimits{}.maxBytes;

}  // namespace

AdsDataFileRead ParseAdsDataFile(std::string_view bytes) {
  DecodedStringRecord record = DecodeBinaryStringRecord(bytes, kMaxTextBytes);
  if (!record.text) return {std::nullopt, std::move(record.error)};
  AdsDataCollection collection;
  if (!engine::json::ReadRecord(*record.text, collection))
    return {std::nullopt, "the text is not the JSON of an ads data collection"};
  return {std::move(collection), {}};
}

AdsDataFileRead ReadAdsDataFile(const std::filesystem::path& file) {
  std::string bytes;
  std::string error;
  // Only the first record counts, so nothing beyond the largest one is ever read. The file is the
  // game's own: a link or anything but a regular file in its place is refused, and then replaced.
  if (!engine::ReadRegularFileHead(file, MaxBinaryStringRecordBytes(kMaxTextBytes), engine::Symlinks::Refuse,
                                   bytes, error))
    return {std::nullopt, error};
  return ParseAdsDataFile(bytes);
}

std::string FormatAdsDataFile(const AdsDataCollection& collection) {
  return EncodeBinaryStringRecord(engine::json::WriteRecord(collection));
}

bool WriteAdsDataFile(const std::filesystem::path& file, const AdsDataCollection& collection,
                      std::string& error) {
  return ReplaceFileDurably(file, FormatAdsDataFile(collection), error);
}

}  // namespace brimlo
