#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brimlo {

// Kinds of in-house media (AdsElement::type).
namespace media_kind {
inline constexpr const char* kIcon = "1";
inline constexpr const char* kPortraitImage = "4";
inline constexpr const char* kLandscapeImage = "5";
inline constexpr const char* kPortraitVideo = "6";
inline constexpr const char* kLandscapeVideo = "7";
}  // namespace media_kind

// One media file of a cross-promotion campaign, as the campaign server lists it.
struct AdsElement {
  std::string type;  // a media kind, a decimal code
  std::string url;   // where it is downloaded from
  std::string name;  // the file name the server gives it; checked before any use
  // Copied from the element's campaign whenever it is selected.
  std::string targetUrl;
  std::string id;
  // Not stored: its cached copy, set when it is selected.
  std::filesystem::path file;

  template <class V>
  void Fields(V& v) {
    v("type", type);
    v("url", url);
    v("name", name);
    v("targetUrl", targetUrl);
    v("id", id);
  }
  bool IsVideo() const;  // kinds "6" and "7"
  // The element's kind as a number, for status reports (0 when it is none).
  int32_t TypeNumber() const;
};

struct AdsCampaign {
  std::string id;
  std::string pknId;
  std::string targetUrl;  // opened when the player follows any of its ads
  std::vector<AdsElement> arrImages;
  int64_t time = 0;  // version mark: the same id and time is the same campaign

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("pknId", pknId);
    v("targetUrl", targetUrl);
    v("arrImages", arrImages);
    v("time", time);
  }
};

// The campaign server's answer, and the content of the cache file.
struct AdsCampaignCollection {
  int32_t code = 0;  // not consulted
  std::optional<std::vector<AdsCampaign>> result;

  // True without a result; false when a campaign of the result has the same id and time.
  bool IsCampaignNew(const AdsCampaign& campaign) const;
};

}  // namespace brimlo
