#pragma once
#include <functional>
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/media/video_file.h"
#include "engine/routine/routine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text_label.h"
#include "game/ads/inhouse/ads_campaign.h"
#include "game/ads/inhouse/views/full_screen_inhouse_ad.h"

namespace brimlo {

// A cached in-house video over the whole screen, as a rewarded video: the game stands still behind
// it while a countdown of seven real seconds runs; then the close control and the follow control
// show, and closing pays the reward. The video plays from its own real-time clock, with its sound
// under the player's sound switch; a file that is missing or cannot be played shows nothing, and
// the countdown and the reward go on. The back key closes it once its close control shows.
class QivoVideoAds : public FullScreenInhouseAd {
 public:
  static constexpr float kWaitSeconds = 7;

  engine::Ref<engine::RawImage> videoPlayer;
  engine::Ref<engine::AudioSource> videoSound;
  engine::Ref<engine::SceneObject> closeBtn;
  engine::Ref<engine::SceneObject> installBtn;
  engine::Ref<engine::TextLabel> countDownText;
  engine::Ref<engine::Image> countDownCircle;
  std::function<void()> onClose;
  std::function<void()> onCloseAndReward;
  float eslapseTime = 0;
  float waitTime = kWaitSeconds;

  // A copy of the template on the in-house ads' canvas, showing the element.
  static QivoVideoAds* Spawn(engine::Runtime& runtime, const engine::Prefab& videoTemplate,
                             AdsElement element, std::function<void()> onCloseAndReward,
                             std::function<void()> onClose);
  void Init(AdsElement element, std::function<void()> onCloseAndReward, std::function<void()> onClose);

  // Takes the view down and pays the reward when more than six seconds were counted (else runs
  // onClose); once only.
  void OnClickClose();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine DelayEnableBtn();
  void OpenVideo();
  void ShowPicture();

  std::unique_ptr<engine::VideoFile> video_;
  long shownFrame_ = -1;
  double openedAt_ = 0;
};

}  // namespace brimlo
