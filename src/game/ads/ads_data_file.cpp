#include "game/ads/ads_data_file.h"

#include "engine/platform/json_record.h"
#include "game/ads/binary_string_record.h"
#include "game/ads/string_record_file.h"

namespace brimlo {
namespace {

// The JSON reader takes no more than this, so a larger string is refused before it is copied.
const std::size_t kMaxTextBytes = engine::json::InputLimits{}.maxBytes;

AdsDataFileRead FromRecord(DecodedStringRecord record) {
  if (!record.text) return {std::nullopt, std::move(record.error)};
  AdsDataCollection collection;
  if (!engine::json::ReadRecord(*record.text, collection))
    return {std::nullopt, "the text is not the JSON of an ads data collection"};
  return {std::move(collection), {}};
}

}  // namespace

AdsDataFileRead ParseAdsDataFile(std::string_view bytes) {
  return FromRecord(DecodeBinaryStringRecord(bytes, kMaxTextBytes));
}

AdsDataFileRead ReadAdsDataFile(const std::filesystem::path& file) {
  // Only the first record counts; a link or anything but a regular file in its place is refused, and
  // then replaced.
  return FromRecord(ReadStringRecordFile(file, kMaxTextBytes));
}

std::string FormatAdsDataFile(const AdsDataCollection& collection) {
  return EncodeBinaryStringRecord(engine::json::WriteRecord(collection));
}

bool WriteAdsDataFile(const std::filesystem::path& file, const AdsDataCollection& collection,
                      std::string& error) {
  return WriteStringRecordFile(file, engine::json::WriteRecord(collection), error);
}

}  // namespace brimlo
