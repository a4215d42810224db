/*
 * Shows the two switches of the settings panel and hands the store and mail links to an external
 * opener. Awake loads the address and the store identifier that the links are built from, so it
 * must have run before either link is opened. Init then paints both switches and the version. A
 * switch handler flips its flag in the player record, requests a save and repaints from that
 * record, so the picture follows the stored flag rather than a copy kept here.
 */
#include "game/ui/setting_panel.h"

#include "engine/platform/device_info.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/settings.h"
#include "engine/scene/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/core/data_controller.h"
#include "game/services/labels/language.h"
#include "game/services/sound/sound_controller.h"

namespace brimlo {
namespace {

constexpr const char* kDefaultSupportEmail = "support@brimlo.example";
constexpr const char* kDefaultStoreAppId = "com.brimlo.game";
constexpr std::string_view kRightSingleQuotationMark = "\xE2\x80\x99";

// Entry 0 stands for on, so the index is inverted from the flag. With no image behind the
// reference nothing is drawn, and the caller's change to the record stands all the same.
void ShowSwitch(const engine::Ref<engine::Image>& button, const std::array<std::string, 2>& pictures,
                bool on) {
  if (engine::Image* image = button.Get()) image->sprite = pictures[on ? 0 : 1];
}

}  // namespace

void SettingPanel::DeclareSettings(engine::Settings& settings) {
  settings.SetDefault(kSupportEmailSetting, kDefaultSupportEmail);
  settings.SetDefault(kStoreAppIdSetting, kDefaultStoreAppId);
}

void SettingPanel::Awake() {
  PanelController::Awake();
  // Declaring again keeps the file's values; settings made without the declaration read as the
  // defaults rather than failing the read.
  engine::Settings settings = GetRuntime().Platform().GetSettings();
  DeclareSettings(settings);
  EMAIL_ADDRESS = settings.GetString(kSupportEmailSetting);
  storeAppId = settings.GetString(kStoreAppIdSetting);
}

void SettingPanel::Init() {
  PanelController::Init();
  ChangeIconSound();
  ChangeIconVibrate();
  if (engine::TextLabel* label = txtVer.Get()) label->SetText(std::string("Ver ") + BRIMLO_VERSION);
}

void SettingPanel::ChangeIconSound() {
  ShowSwitch(btnSound, srSound, DataController::Instance(GetRuntime()).GetPlayerData().music);
}

void SettingPanel::ChangeIconVibrate() {
  ShowSwitch(btnVibrate, srVibrate, DataController::Instance(GetRuntime()).GetPlayerData().vibrate);
}

void SettingPanel::OnChangeSound() {
  PlayerData& player = DataController::Instance(GetRuntime()).GetPlayerData();
  player.music = !player.music;
  DataController::Instance(GetRuntime()).RequestSave();
  SoundController& sound = SoundController::Instance(GetRuntime());
  // One flag governs both effects and background music. Muting is its inverse: after music turns
  // false, both calls receive true. The flag has to be flipped before this point.
  sound.MuteSound(!player.music);
  sound.MuteBGM(!player.music);
  ChangeIconSound();
}

void SettingPanel::OnChangeVibrate() {
  PlayerData& player = DataController::Instance(GetRuntime()).GetPlayerData();
  player.vibrate = !player.vibrate;
  DataController::Instance(GetRuntime()).RequestSave();
  ChangeIconVibrate();
}

void SettingPanel::OnRateAndCheckUpdate() {
  engine::OpenUrl("market://details?id=" + storeAppId, urlOpener);
  OnClose();
}

std::string SettingPanel::MakeSubject(std::string_view displayName, std::string_view version,
                                      std::string_view deviceId, std::string_view deviceModel) {
  // For example, "Brimlo", "1.2", "ab" and "X 10" give "Brimlo_Ver:1.2_User:ab_Device:X%2010". The
  // replacements run on the joined text, so they cover all four facts at once.
  std::string subject = std::string(displayName) + "_Ver:" + std::string(version) +
                        "_User:" + std::string(deviceId) + "_Device:" + std::string(deviceModel);
  subject = ReplaceAll(std::move(subject), " ", "%20");
  return ReplaceAll(std::move(subject), kRightSingleQuotationMark, "");
}

void SettingPanel::OnContact() {
  SUBJECT = MakeSubject(kDisplayName, BRIMLO_VERSION,
                        engine::device::UniqueIdentifier(GetRuntime().Platform().Prefs()),
                        engine::device::ModelName());
  engine::OpenUrl("mailto:" + EMAIL_ADDRESS + "?subject=" + SUBJECT + "&body=" + BODY, urlOpener);
  OnClose();
}

}  // namespace brimlo
