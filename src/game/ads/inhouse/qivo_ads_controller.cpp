/*
 * Fetches a list of in-house campaigns, caches their media and shows cached ads picked at random.
 * Start leads through Prepare to the routine IStart, which loads the saved list, replaces it with
 * the server's and downloads what is missing, one file at a time. The Show methods draw from
 * `campaigns_`, filtered by what the media store holds, spawn a view and report the showing in a
 * separate routine. Finished requests pass through Note, whose result decides whether video ads
 * count as online. The routines wait by polling `done`, so the game keeps running meanwhile.
 */
#include "game/ads/inhouse/qivo_ads_controller.h"

#include <filesystem>
#include <iterator>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/platform/device_info.h"
#include "engine/platform/json_record.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "engine/scene/runtime.h"
#include "game/ads/inhouse/campaign_list.h"
#include "game/ads/inhouse/campaign_requests.h"
#include "game/ads/inhouse/campaign_status.h"
#include "game/ads/inhouse/media_store.h"
#include "game/ads/inhouse/views/qivo_interstitial_ads.h"
#include "game/ads/inhouse/views/qivo_video_ads.h"

namespace brimlo {
namespace {

// Bounds of the requests: the list and the reports are small and quick; media may be large and
// slow, but not stalled.
constexpr double kConnectSeconds = 5;
constexpr double kListSeconds = 15;
// 1 << 20 is 1048576 bytes, 1 MiB.
constexpr std::size_t kListBytes = std::size_t{1} << 20;
// A video at the built-in cap of 20 MiB needs about 70 kB a second to arrive within this.
constexpr double kMediaSeconds = 300;
constexpr long kStalledBytesPerSecond = 512;
constexpr long kStalledSeconds = 20;
// The random stream the in-house ads draw from, apart from the game's own.
constexpr uint64_t kRandomStream = 0x9140;

engine::HttpOptions Options(double totalSeconds, std::size_t maxBytes) {
  engine::HttpOptions options;
  options.httpsOnly = true;
  options.connectTimeoutSeconds = kConnectSeconds;
  options.totalTimeoutSeconds = totalSeconds;
  options.maxBodyBytes = maxBytes;
  options.lowSpeedBytesPerSecond = kStalledBytesPerSecond;
  options.lowSpeedSeconds = kStalledSeconds;
  return options;
}

// Why a request did not end well, never quoting its address.
template <class Result>
std::string Failure(const Result& result) {
  // Serves responses and downloads alike, as both have `error` and `status`. An empty error means
  // that the server did answer, but not with a success.
  return result.error.empty() ? fmt::format("the server answered {}", result.status) : result.error;
}

void NotOffered(const char* what) {
  engine::log::Warning("The in-house ads do not offer {}", what);
}

}  // namespace

// Defined here, where the owned classes' headers are included: a unique_ptr needs the complete
// type to delete its object.
QivoAdsController::QivoAdsController() = default;
QivoAdsController::~QivoAdsController() = default;

void QivoAdsController::Start() {
  if (!TakeSlotOrLeave()) return;
  // A child of the ads controller is kept with it.
  if (!Object().Parent()) GetRuntime().DontDestroyOnLoad(Object());
  Prepare();
  StartRoutine(IStart());
}

// Runs from Start or from the first report, whichever comes first. `requests_` marks that it has
// run, so a second call changes nothing. The settings are read before the store is made because
// the store takes its limits from them.
void QivoAdsController::Prepare() {
  if (requests_) return;
  engine::PlatformServices& platform = GetRuntime().Platform();
  settings_ = CrossPromoSettings::Read(platform.GetSettings());
  media_ = std::make_unique<MediaStore>(platform.DataFolder(), settings_.limits);
  requests_ = std::make_unique<CampaignRequests>();
  random_ = GetRuntime().MakeRandomStream(kRandomStream);
}

// With `requests_` empty, a later Prepare would build everything anew; UpdateAdsCampaign therefore
// turns away calls once destruction is pending.
void QivoAdsController::OnDestroy() {
  // Cancels and joins whatever is under way before the routines that wait on it are gone.
  requests_.reset();
}

// Sets `settled_` on every way out, failed or not, so that waiting for it cannot hang on a dead
// server. A failure before the new list is taken over leaves the saved campaigns in use.
engine::Routine QivoAdsController::IStart() {
  co_await engine::WaitSeconds{kStartDelaySeconds};
  dataPath_ = (GetRuntime().Platform().DataFolder() / kCampaignCacheFileName).string();
  // Loaded before the settings are checked, so cached ads can show offline or with no server set.
  LoadData();
  if (!settings_.Enabled() || settings_.offline) {
    if (settings_.offline) engine::log::Info("The in-house ads play offline: only cached ones show");
    settled_ = true;
    co_return;
  }
  // The address carries the game's key: it is never logged.
  const auto list =
      requests_->Get(fmt::format("{}/api/camp/get?appId={}&os={}", BaseUrl(), settings_.appKey, kOsCode),
                     Options(kListSeconds, kListBytes));
  // The lambda holds its own shared_ptr, which keeps the record alive for as long as the wait
  // polls it.
  engine::WaitUntil answered([list] { return list->done.load(); });
  co_await answered;
  // Comes before the success check, because an error status still proves that the server can be
  // reached.
  Note(*list);
  if (!list->response.Ok()) {
    engine::log::Warning("The campaign list could not be fetched: {}", Failure(list->response));
    settled_ = true;
    co_return;
  }
  CampaignListRead read = ParseCampaignList(list->response.body);
  if (!read.collection) {
    engine::log::Warning("The campaign list cannot be read: {}", read.error);
    settled_ = true;
    co_return;
  }
  if (!read.collection->result) {
    engine::log::Info("The campaign list has no campaigns; the cached ones stay");
    settled_ = true;
    co_return;
  }
  // Must be gathered while `campaigns_` still holds the previous list, since IsCampaignNew
  // compares against it. A known campaign is fetched again when a file of it is missing, and then
  // with all its elements.
  std::vector<AdsCampaign> toDownload;
  for (const AdsCampaign& campaign : *read.collection->result)
    if (campaigns_.IsCampaignNew(campaign) || !media_->IsCampaignCached(campaign))
      toDownload.push_back(campaign);
  campaigns_ = std::move(*read.collection);
  // Saved before the media arrive. An interrupted download does no harm, as elements without a
  // file are passed over when ads are picked and the campaign is found incomplete at the next
  // start.
  SaveData();
  if (media_->Prepare()) {
    // Pruning first frees room under the folder's total for the new files, and no download is
    // running yet whose temporary file it could delete.
    media_->Prune(campaigns_);
    for (const AdsCampaign& campaign : toDownload)
      for (const AdsElement& element : campaign.arrImages) co_await CacheElement(campaign, element);
  }
  settled_ = true;
}

// Takes its arguments by value, so the coroutine owns them across the wait. A failure ends this
// element alone; the caller goes on to the next one.
engine::Routine QivoAdsController::CacheElement(AdsCampaign campaign, AdsElement element) {
  const std::optional<std::filesystem::path> file = media_->PathFor(campaign, element);
  if (!file) co_return;  // an unsafe name, logged by the store
  const std::filesystem::path temporary = media_->TemporaryPathFor(*file);
  // The element's cap bounds the transfer itself; Commit measures the finished file against it
  // again.
  const auto download =
      requests_->Download(element.url, temporary, Options(kMediaSeconds, media_->CapFor(element)));
  engine::WaitUntil arrived([download] { return download->done.load(); });
  co_await arrived;
  Note(*download);
  // Whatever a failed download leaves under its temporary name is removed by a later Prune.
  if (!download->download.Ok()) {
    engine::log::Warning("An in-house ad's media could not be fetched: {}", Failure(download->download));
    co_return;
  }
  std::string error;
  if (!media_->Commit(temporary, *file, element, error)) engine::log::Warning("Fail to cache ads{}", error);
}

void QivoAdsController::LoadData() {
  campaigns_ = LoadCampaignCache(dataPath_);
}

void QivoAdsController::SaveData() {
  std::string error;
  // A failed write leaves the new list in use for this session; the next start reads whatever the
  // file then holds.
  if (!SaveCampaignCache(dataPath_, campaigns_, error))
    engine::log::Error("The in-house ads' campaign list could not be written: {}", error);
}

void QivoAdsController::Note(const CampaignRequest& request) {
  // The latest finished request decides, list, media or report alike: a 503 still counts as
  // reached, while a status of 0 turns Online false until another request gets an answer.
  reachedServer_ = request.Reached();
}

bool QivoAdsController::Online() const {
  return reachedServer_ && !settings_.offline;
}

// Returns copies completed with the campaign's target, id and file path, so a view needs no access
// to the campaign. The disk is asked on each call, so a file that has just arrived or gone is
// taken into account.
std::vector<AdsElement> QivoAdsController::GetAdsElementWithType(std::string_view type) const {
  std::vector<AdsElement> selectable;
  // `media_` is null until Prepare has run, and callers may ask before that.
  if (!campaigns_.result || !media_) return selectable;
  for (const AdsCampaign& campaign : *campaigns_.result) {
    for (const AdsElement& element : campaign.arrImages) {
      if (element.type != type || !media_->Has(campaign, element)) continue;
      AdsElement& chosen = selectable.emplace_back(element);
      chosen.targetUrl = campaign.targetUrl;
      chosen.id = campaign.id;
      // Has was true, which implies a path, so the optional can be dereferenced unchecked.
      chosen.file = *media_->PathFor(campaign, element);
    }
  }
  return selectable;
}

std::vector<AdsElement> QivoAdsController::Selectable(const char* first, const char* second) const {
  std::vector<AdsElement> list = GetAdsElementWithType(first);
  std::vector<AdsElement> more = GetAdsElementWithType(second);
  // Moves the elements over instead of copying their strings; `more` is not used afterwards.
  list.insert(list.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  return list;
}

// The pointer leads into the caller's list, so that list must outlive its use and stay unchanged.
// Null means there was nothing to pick from.
const AdsElement* QivoAdsController::Pick(const std::vector<AdsElement>& list) {
  if (list.empty()) return nullptr;
  return &list[static_cast<std::size_t>(random_.Range(0, static_cast<int>(list.size())))];
}

bool QivoAdsController::IsVideoRewardAdsReady() {
  const bool any = !GetAdsElementWithType(media_kind::kLandscapeVideo).empty() ||
                   !GetAdsElementWithType(media_kind::kPortraitVideo).empty();
  // A cached video alone is not enough: the server must have answered last time, or the offline
  // allowance must still be there.
  return any && (Online() || canShowRewardOffline_);
}

// Unlike the rewarded videos, interstitials show without a connection as long as an image is
// cached.
bool QivoAdsController::IsInterstitialAdsReady() {
  return !GetAdsElementWithType(media_kind::kLandscapeImage).empty() ||
         !GetAdsElementWithType(media_kind::kPortraitImage).empty();
}

// Returns without calling either callback when no video can be shown, so callers that wait for one
// should ask IsVideoRewardAdsReady first.
void QivoAdsController::ShowVideoAds(std::function<void()> onUserEarnedReward,
                                     std::function<void()> onAdClosed) {
  if (!Online()) {
    // Offline, a show needs the allowance and uses it up; an online show leaves it as it is.
    if (!canShowRewardOffline_) return;
    canShowRewardOffline_ = false;
  }
  const std::vector<AdsElement> list = Selectable(media_kind::kLandscapeVideo, media_kind::kPortraitVideo);
  const AdsElement* element = Pick(list);
  if (!element) return;
  // The kind picked at random decides the template, not the current orientation of the screen.
  const bool landscape = element->type == media_kind::kLandscapeVideo;
  QivoVideoAds::Spawn(GetRuntime(), landscape ? landscapeVideoAdsTemplate : verticalVideoAdsTemplate,
                      *element, std::move(onUserEarnedReward), std::move(onAdClosed));
  // `element` still points into the local `list`, which lives until the method returns.
  UpdateAdsCampaign(element->id, kActShown, element->TypeNumber());
}

void QivoAdsController::ShowInterstitial() {
  const std::vector<AdsElement> list = Selectable(media_kind::kLandscapeImage, media_kind::kPortraitImage);
  const AdsElement* element = Pick(list);
  if (!element) return;
  const bool landscape = element->type == media_kind::kLandscapeImage;
  QivoInterstitialAds::Spawn(
      GetRuntime(), landscape ? landscapeInterstitialAdsTemplate : verticalInterstitialAdsTemplate, *element);
  UpdateAdsCampaign(element->id, kActShown, element->TypeNumber());
}

void QivoAdsController::UpdateAdsCampaign(const std::string& campId, int32_t act, int32_t type) {
  if (Object().DestroyPending()) return;
  Prepare();  // a view may report before this client has started
  // Checked after Prepare, because the settings hold their defaults until it has read them.
  if (!settings_.Enabled() || settings_.offline) return;
  StartRoutine(IUpdateAdsCampaign(settings_.appKey, campId, act, type));
}

// Strings come by value because the routine outlives the call: the campaign id passed in may
// belong to a list that is gone by the time the answer arrives.
engine::Routine QivoAdsController::IUpdateAdsCampaign(std::string appId, std::string campId, int32_t act,
                                                      int32_t type) {
  AdsCampaignStatus status;
  status.appId = std::move(appId);
  status.deviceId = engine::device::UniqueIdentifier(GetRuntime().Platform().Prefs());
  status.campId = std::move(campId);
  status.os = kOsCode;
  status.act = act;
  status.type = type;
  const auto post = requests_->PostJson(BaseUrl() + "/api/camp/update", engine::json::WriteRecord(status),
                                        Options(kListSeconds, kListBytes));
  engine::WaitUntil answered([post] { return post->done.load(); });
  co_await answered;
  // A report counts for Online as well, so one that gets no answer can make the rewarded videos
  // unavailable. It is not sent again.
  Note(*post);
  engine::log::Info("Status Code: {}", post->response.status);
}

// IStart fetches the media unasked, so this call and the two below merely log that there is
// nothing to load.
void QivoAdsController::LoadRewardedVideo() {
  NotOffered("loading a rewarded video");
}

void QivoAdsController::LoadInterstitial() {
  NotOffered("loading an interstitial");
}

void QivoAdsController::LoadBanner() {
  NotOffered("a banner");
}

}  // namespace brimlo
