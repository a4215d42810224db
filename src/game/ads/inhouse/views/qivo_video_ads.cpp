/*
 * Plays a cached video full screen while a countdown keeps the close and install buttons hidden,
 * then settles which callback is run. Start holds the game, opens the video and starts the
 * countdown, which runs even when no video could be opened. Update shows the picture due at the
 * current real time and reads the back key. OnClickClose lets the game go first and then runs at
 * most one of the two callbacks.
 */
#include "game/ads/inhouse/views/qivo_video_ads.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "engine/platform/log.h"
#include "engine/scene/guarded.h"
#include "engine/scene/runtime.h"
#include "game/ads/inhouse/views/inhouse_ad_canvas.h"
#include "game/core/data_controller.h"

namespace brimlo {

QivoVideoAds* QivoVideoAds::Spawn(engine::Runtime& runtime, const engine::Prefab& videoTemplate,
                                  AdsElement element, std::function<void()> onCloseAndReward,
                                  std::function<void()> onClose) {
  return SpawnInhouseView<QivoVideoAds>(runtime, videoTemplate, std::move(element),
                                        std::move(onCloseAndReward), std::move(onClose));
}

// Runs before Start, because the spawned copy is activated only afterwards.
void QivoVideoAds::Init(AdsElement element, std::function<void()> reward, std::function<void()> close) {
  adsData = std::move(element);
  onCloseAndReward = std::move(reward);
  onClose = std::move(close);
}

void QivoVideoAds::Start() {
  Open();
  // Real time, since the hold sets the time scale to 0 and game time would leave the video on its
  // first picture.
  openedAt_ = GetRuntime().Time().realTime;
  OpenVideo();
  StartRoutine(DelayEnableBtn());
}

void QivoVideoAds::OpenVideo() {
  std::error_code missing;
  // The error code overload reports a failed lookup as false instead of throwing.
  if (adsData.file.empty() || !std::filesystem::is_regular_file(adsData.file, missing)) {
    engine::log::Warning("The in-house video of campaign {} is not cached; the countdown runs without it",
                         adsData.id);
    return;
  }
  // Headless and fixed-step runs decode on the game's thread, so that they show the same pictures
  // every time.
  const auto decoding = GetRuntime().Time().framesFollowWallClock ? engine::VideoDecoding::Worker
                                                                  : engine::VideoDecoding::InLine;
  std::string error;
  video_ = engine::VideoFile::Open(adsData.file, decoding, engine::VideoLimits{}, error);
  if (!video_) {
    engine::log::Warning("The in-house video of campaign {} cannot be played: {}", adsData.id, error);
    return;
  }
  if (!videoSound || !video_->Sound()) return;
  DataController* data = DataController::Existing(GetRuntime());
  // The sound follows the player's music setting; without a data controller it is not muted.
  videoSound->SetMute(data && !data->GetPlayerData().music);
  videoSound->clip = video_->Sound();
  videoSound->Play();
}

// Counts whole waits rather than measured time. With a waitTime of 5, the label would read 5, 4,
// 3, 2, 1 and the circle's fill would go 1, 0.8, 0.6, 0.4, 0.2 before the buttons appear.
engine::Routine QivoVideoAds::DelayEnableBtn() {
  eslapseTime = 0;
  waitTime = kWaitSeconds;
  while (eslapseTime < waitTime) {
    if (countDownText)
      countDownText->SetText(std::to_string(static_cast<int>(std::lround(waitTime - eslapseTime))));
    if (countDownCircle) countDownCircle->fillAmount = 1 - eslapseTime / waitTime;
    // A wait in game time would not end while the game stands still.
    co_await engine::WaitRealSeconds(1);
    eslapseTime += 1;
  }
  if (countDownCircle) countDownCircle->Object().SetActive(false);
  if (closeBtn) closeBtn->SetActive(true);
  if (installBtn) installBtn->SetActive(true);
}

void QivoVideoAds::Update() {
  ShowPicture();
  // Keeps the back key from skipping the countdown.
  const bool closable = closeBtn && closeBtn->ActiveInHierarchy();
  if (closable && BackPressed()) OnClickClose();
}

void QivoVideoAds::ShowPicture() {
  if (!video_ || !videoPlayer) return;
  const engine::Bitmap* picture = video_->PictureAt(GetRuntime().Time().realTime - openedAt_);
  // Several updates can fall on one video frame, so the bitmap is copied only when the frame
  // number changes.
  if (!picture || video_->FrameNumber() == shownFrame_) return;
  shownFrame_ = video_->FrameNumber();
  videoPlayer->SetPicture(std::make_shared<const engine::Bitmap>(*picture));
}

void QivoVideoAds::OnClickClose() {
  // The game is put back before the callbacks, so that one showing the next ad holds the game in
  // its turn.
  if (!TakeDown()) return;
  video_.reset();
  // With a waitTime of 5, an elapsed 4 is not above 4 and pays nothing, while 5 does.
  const bool rewarded = eslapseTime > waitTime - 1;
  // The callback is moved out of its member before it runs, so it cannot be run from there again;
  // an empty one is skipped.
  if (auto paid = std::exchange(rewarded ? onCloseAndReward : onClose, {}))
    engine::Guarded("Closing the in-house video", Object().Name(), paid);
  onCloseAndReward = nullptr;
  onClose = nullptr;
}

void QivoVideoAds::OnDestroy() {
  // Destroyed while up (the game quits), the game is let go without paying anyone.
  onCloseAndReward = nullptr;
  onClose = nullptr;
  // The base class still has to release the hold.
  FullScreenInhouseAd::OnDestroy();
}

}  // namespace brimlo
