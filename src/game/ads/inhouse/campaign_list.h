#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/ads/inhouse/ads_campaign.h"

namespace brimlo {

// The cache file of the campaign list, in the data folder.
inline constexpr const char* kCampaignCacheFileName = "ads_inhouse_data.dat";
// The longest text read as a campaign list, and so the largest list a cache holds.
inline constexpr std::size_t kMaxCampaignListBytes = std::size_t{1} << 20;

struct CampaignListRead {
  std::optional<AdsCampaignCollection> collection;  // set when the text was a campaign list
  std::string error;                                // otherwise, why not (never quoting the text)
};

// Reads the server's answer (or the cache's text): bounded in size and depth; an answer without a
// "result" gives a collection without one.
CampaignListRead ParseCampaignList(std::string_view json);
// The JSON text: "code", "result", then the fields of each campaign and element in their order.
std::string FormatCampaignList(const AdsCampaignCollection& collection);

// The cache file: the list's text in one binary string record. No file gives an empty collection;
// one that cannot be read or parsed is logged as an error and gives an empty collection too.
AdsCampaignCollection LoadCampaignCache(const std::filesystem::path& file);
// Replaces the file durably; false with `error` when it could not be written.
bool SaveCampaignCache(const std::filesystem::path& file, const AdsCampaignCollection& collection,
                       std::string& error);

}  // namespace brimlo
