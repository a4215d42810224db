#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/ads/ads_data_collection.h"

namespace brimlo {

// The ads data file: the JSON text of the quota records in one binary string record.
inline constexpr const char* kAdsDataFileName = "ads_data.dat";

struct AdsDataFileRead {
  std::optional<AdsDataCollection> collection;  // set when the file was read
  std::string error;                            // otherwise, why not
};

// The collection held by the bytes of an ads data file; bytes after the end record are ignored.
AdsDataFileRead ParseAdsDataFile(std::string_view bytes);
AdsDataFileRead ReadAdsDataFile(const std::filesystem::path& file);
// The bytes of the file for a collection.
std::string FormatAdsDataFile(const AdsDataCollection& collection);
// Replaces the file durably; false with `error` when it could not be written.
bool WriteAdsDataFile(const std::filesystem::path& file, const AdsDataCollection& collection,
                      std::string& error);

}  // namespace brimlo
