#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/platform/url_opener.h"
#include "engine/scene/ref.h"
#include "game/ui/panel_controller.h"

namespace engine {
class Image;
class Settings;
class TextLabel;
}  // namespace engine

namespace brimlo {

// The settings panel: the sound and vibration switches with their pictures, the version, the store
// page and a mail to the support address.
class SettingPanel : public PanelController {
 public:
  // Build settings, with their defaults declared by DeclareSettings.
  static constexpr const char* kSupportEmailSetting = "supportEmail";
  static constexpr const char* kStoreAppIdSetting = "storeAppId";
  static constexpr const char* kDisplayName = "Brimlo";

  engine::Ref<engine::Image> btnSound, btnVibrate;
  // Entry 0 shows the switch on, entry 1 off.
  std::array<std::string, 2> srSound{"sound_on", "sound_off"};
  std::array<std::string, 2> srVibrate{"vibrate_on", "vibrate_off"};
  engine::Ref<engine::TextLabel> txtVer;
  std::string EMAIL_ADDRESS;
  std::string SUBJECT;  // rebuilt on every contact
  std::string BODY;     // left empty
  // The store's identifier of the game, for its page.
  std::string storeAppId;
  // The program that opens links.
  std::string urlOpener = engine::kDefaultUrlOpener;

  static void DeclareSettings(engine::Settings& settings);

  // The icons and the version label.
  void Init() override;
  void OnChangeSound();
  void OnChangeVibrate();
  // Opens the game's page in the store, then closes.
  void OnRateAndCheckUpdate();
  // Opens a mail to the support address with the game's and the device's facts as its subject,
  // then closes.
  void OnContact();
  void ChangeIconSound();
  void ChangeIconVibrate();

  // The subject of the support mail: the facts joined by "_Ver:", "_User:" and "_Device:", spaces as
  // "%20" and right single quotation marks (U+2019) left out; nothing else is escaped.
  static std::string MakeSubject(std::string_view displayName, std::string_view version,
                                 std::string_view deviceId, std::string_view deviceModel);

 protected:
  // Reads the support address and the store's identifier from the settings.
  void Awake() override;
};

}  // namespace brimlo
