#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/ads/inhouse/ads_campaign.h"

namespace brimlo {

// Size bounds of the in-house media.
struct MediaLimits {
  std::uint64_t maxImageBytes = 2ull << 20;   // icons, interstitial images and unknown kinds
  std::uint64_t maxVideoBytes = 20ull << 20;  // kinds "6" and "7"
  std::uint64_t maxFolderBytes = 100ull << 20;
};

// Whether a name from the campaign server may name a media file: a plain name of ASCII letters,
// digits, '.', '_' and '-', not starting with a dot, 1 to 100 characters.
bool IsSafeMediaName(std::string_view name);

// The in-house media in a folder of their own inside the data folder ("inhouse_media"), so that no
// name the server gives can reach the player's files. An element's file is named after its
// campaign (id and time) and its own name, so campaigns naming the same file keep their own copies
// and a campaign of a new time downloads afresh. Files appear only whole: a download goes to a
// temporary file that Commit renames once it is complete and within the bounds.
class MediaStore {
 public:
  static constexpr const char* kFolderName = "inhouse_media";

  MediaStore(const std::filesystem::path& dataFolder, MediaLimits limits);

  const std::filesystem::path& Folder() const { return folder_; }
  const MediaLimits& Limits() const { return limits_; }
  // Makes the folder when it is missing; false (logged) when it cannot be made.
  bool Prepare() const;

  // The element's file, or nullopt (logged once per name) when its name is not safe.
  std::optional<std::filesystem::path> PathFor(const AdsCampaign& campaign, const AdsElement& element) const;
  // Whether the element's file is there (an unsafe name never is).
  bool Has(const AdsCampaign& campaign, const AdsElement& element) const;
  // True when every element's file is there; a campaign without elements counts as cached.
  bool IsCampaignCached(const AdsCampaign& campaign) const;
  // The most bytes a download of this element may take.
  std::uint64_t CapFor(const AdsElement& element) const;

  // A fresh temporary name in the folder for a download of the element (not made yet).
  std::filesystem::path TemporaryPathFor(const std::filesystem::path& finalPath) const;
  // Renames a complete download over `finalPath` when it is within the element's cap and the
  // folder stays within its total; otherwise removes it. False (with `error`) when not kept.
  bool Commit(const std::filesystem::path& temporary, const std::filesystem::path& finalPath,
              const AdsElement& element, std::string& error) const;
  // Deletes every file of the folder that no campaign of the collection names (leftover
  // temporary files included). A collection without a result deletes nothing.
  void Prune(const AdsCampaignCollection& current) const;

 private:
  std::filesystem::path folder_;
  MediaLimits limits_;
  // The unsafe names already logged; a store is used on the game thread only.
  mutable std::set<std::string> reportedNames_;
};

}  // namespace brimlo
