#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/random.h"
#include "engine/routine/routine.h"
#include "engine/scene/prefab.h"
#include "game/ads/i_ads_interface.h"
#include "game/ads/inhouse/ads_campaign.h"
#include "game/ads/inhouse/cross_promo_settings.h"
#include "game/tools/singleton.h"

namespace brimlo {

class CampaignRequests;
class MediaStore;
struct CampaignRequest;

// The second ad source of the ads controller: the game's own cross-promotion ads. Four game seconds
// after it starts it reads the cached campaign list, asks the campaign server for the current one,
// keeps it, and downloads the media of every campaign not yet fully cached, one file after the
// other. Cached videos serve as rewarded videos, cached images as interstitials, each in a view made
// from one of the four templates (landscape or portrait); every ad shown or followed is reported to
// the server. Offline, one in-house rewarded video may show per run.
//
// The first one to start keeps the instance for the whole run; a later copy destroys itself.
class QivoAdsController : public Torvik::Tools::Singleton<QivoAdsController>, public IAdsInterface {
 public:
  static constexpr double kStartDelaySeconds = 4;
  // 1 on Android, 2 anywhere else.
  static constexpr int32_t kOsCode = 2;
  // Acts of a status report.
  static constexpr int32_t kActShown = 1;
  static constexpr int32_t kActFollowed = 2;

  engine::Prefab landscapeVideoAdsTemplate;
  engine::Prefab verticalVideoAdsTemplate;
  engine::Prefab landscapeInterstitialAdsTemplate;
  engine::Prefab verticalInterstitialAdsTemplate;

  QivoAdsController();
  ~QivoAdsController() override;

  // Online: any selectable video. Offline: the same, while no in-house video has shown offline.
  bool IsVideoRewardAdsReady() override;
  void LoadRewardedVideo() override;  // not offered: logs
  void ShowVideoAds(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed) override;
  bool IsInterstitialAdsReady() override;
  void LoadInterstitial() override;  // not offered: logs
  void ShowInterstitial() override;
  void ShowBanner() override {}
  void HideBanner() override {}
  void LoadBanner() override;  // not offered: logs

  // The selectable elements of one kind: those whose file is cached, in campaign order, each with
  // its campaign's link and id and its file filled in.
  std::vector<AdsElement> GetAdsElementWithType(std::string_view type) const;
  // Sends a status report (act 1 shown, 2 followed) for a campaign's element of that kind.
  void UpdateAdsCampaign(const std::string& campId, int32_t act, int32_t type);

  const AdsCampaignCollection& campaigns() const { return campaigns_; }
  const std::string& dataPath() const { return dataPath_; }
  bool canShowRewardOffline() const { return canShowRewardOffline_; }
  // Whether the last request reached the campaign server, and the game does not play offline.
  bool Online() const;
  // Whether the start routine has run to its end (all downloads tried).
  bool Settled() const { return settled_; }

 protected:
  void Awake() override {}
  void Start() override;
  // Cancels the requests under way and waits for their workers.
  void OnDestroy() override;

 private:
  // Reads the settings and makes the store and the request runner, once.
  void Prepare();
  engine::Routine IStart();
  engine::Routine CacheElement(AdsCampaign campaign, AdsElement element);
  engine::Routine IUpdateAdsCampaign(std::string appId, std::string campId, int32_t act, int32_t type);
  void LoadData();
  void SaveData();
  std::string BaseUrl() const { return settings_.server; }
  // Keeps whether the server answered the request that just ended.
  void Note(const CampaignRequest& request);
  // The selectable elements of the first kind, then those of the second.
  std::vector<AdsElement> Selectable(const char* first, const char* second) const;
  // One element of the list at random, drawn from the in-house ads' own random stream; nullptr
  // when the list is empty.
  const AdsElement* Pick(const std::vector<AdsElement>& list);

  CrossPromoSettings settings_;
  std::unique_ptr<MediaStore> media_;
  std::unique_ptr<CampaignRequests> requests_;
  engine::Random random_;
  AdsCampaignCollection campaigns_;
  std::string dataPath_;
  bool canShowRewardOffline_ = true;
  bool reachedServer_ = false;
  bool settled_ = false;
};

}  // namespace brimlo
