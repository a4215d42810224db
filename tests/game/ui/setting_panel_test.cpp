/*
 * Works the settings panel through its buttons, then tests the mail subject, the configurable
 * addresses and the opening of links by themselves. The fixture opens the panel from the menu's
 * bottom bar and gives it a fake opener program that records its arguments, so a test can press a
 * link button and read back what would have been opened. Tests outside the fixture need no running
 * game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/device_info.h"
#include "engine/platform/log.h"
#include "engine/platform/url_opener.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/services/sound/sound_controller.h"
#include "game/ui/panels_fixture.h"
#include "game/ui/setting_panel.h"
#include "support/fake_url_opener.h"

namespace brimlo {
namespace {

using testing::FakeOpener;
using testing::PanelsFixture;

struct SettingsPanel : PanelsFixture {
  FakeOpener opener;

  void SetUp() override {
    // The base set-up comes first, since the player's record, the menu and the panel are reached
    // through what it starts.
    PanelsFixture::SetUp();
    Player().tutorialState = 1;
    Menu().OnMainMenu();
    ASSERT_TRUE(ui.Press("BottomBar/btnSettings"));
    Frames(kCloseFrames);
    // Set before a test presses a link button, so that the recording program is started in place
    // of the default one.
    Panel().urlOpener = opener.program.string();
  }
  // The search has to include inactive objects: Rate and Contact close the panel, and the tests
  // still look at it afterwards.
  SettingPanel& Panel() const { return *f.runtime->FindObjectOfType<SettingPanel>(true); }
  std::string Picture(const engine::Ref<engine::Image>& image) const { return image->sprite; }
};

TEST_F(SettingsPanel, TheSoundSwitchMutesEverySourceAndFlipsMusic) {
  ASSERT_TRUE(Panel().Object().ActiveInHierarchy());
  EXPECT_EQ(ui.LabelText("SettingPanel/Window/txtVer"), std::string("Ver ") + BRIMLO_VERSION);
  EXPECT_EQ(Picture(Panel().btnSound), "sound_on");
  SoundController& sound = SoundController::Instance(*f.runtime);

  ASSERT_TRUE(ui.Press("SettingPanel/Window/btnSound"));
  EXPECT_FALSE(Player().music);
  EXPECT_EQ(Picture(Panel().btnSound), "sound_off");
  // The one music flag governs the two effect sources as well as the background music.
  for (const auto* source : {&sound.Sound, &sound.Sound2, &sound.BGM}) EXPECT_TRUE((*source)->Mute());
  EXPECT_TRUE(sound.BGM->IsPlaying()) << "the music goes on silently";

  ASSERT_TRUE(ui.Press("SettingPanel/Window/btnSound"));
  EXPECT_TRUE(Player().music);
  EXPECT_EQ(Picture(Panel().btnSound), "sound_on");
  for (const auto* source : {&sound.Sound, &sound.Sound2, &sound.BGM}) EXPECT_FALSE((*source)->Mute());
}

TEST_F(SettingsPanel, TheVibrationSwitchFlipsVibrate) {
  EXPECT_EQ(Picture(Panel().btnVibrate), "vibrate_on");
  ASSERT_TRUE(ui.Press("SettingPanel/Window/btnVibrate"));
  EXPECT_FALSE(Player().vibrate);
  EXPECT_EQ(Picture(Panel().btnVibrate), "vibrate_off");
  ASSERT_TRUE(ui.Press("SettingPanel/Window/btnVibrate"));
  EXPECT_TRUE(Player().vibrate);
  EXPECT_EQ(Picture(Panel().btnVibrate), "vibrate_on");
}

TEST_F(SettingsPanel, RateOpensTheStorePageAndCloses) {
  ASSERT_TRUE(ui.Press("SettingPanel/Window/btnRate"));
  // The whole link arrives as a single argument, with nothing added.
  EXPECT_EQ(opener.Arguments(), std::vector<std::string>{"market://details?id=com.brimlo.game"});
  Frames(kCloseFrames);
  EXPECT_FALSE(Panel().Object().ActiveSelf());
}

TEST_F(SettingsPanel, ContactOpensAMailWithTheGameAndDeviceAsItsSubject) {
  ASSERT_TRUE(ui.Press("SettingPanel/Window/btnContact"));
  // Built by the same function the panel uses, so this checks the values the panel passes in. The
  // exact wording is checked in SupportMail.
  const std::string subject = SettingPanel::MakeSubject(
      "Brimlo", BRIMLO_VERSION, engine::device::UniqueIdentifier(f.runtime->Platform().Prefs()),
      engine::device::ModelName());
  EXPECT_EQ(Panel().SUBJECT, subject);
  EXPECT_EQ(opener.Arguments(),
            std::vector<std::string>{"mailto:support@brimlo.example?subject=" + subject + "&body="});
  Frames(kCloseFrames);
  EXPECT_FALSE(Panel().Object().ActiveSelf());
}

TEST(SupportMail, TheSubjectEscapesSpacesAndDropsRightQuotationMarksOnly) {
  EXPECT_EQ(SettingPanel::MakeSubject("My Game", "1.2", "ab12", "Pixel 7"),
            "My%20Game_Ver:1.2_User:ab12_Device:Pixel%207");
  // The bytes E2 80 99 are the right single quotation mark in UTF-8, and the name comes out as
  // "Jos". The s that follows is no hexadecimal digit, so the last escape ends before it.
  EXPECT_EQ(SettingPanel::MakeSubject("Brimlo", "1.2", "ab12", "Jo\xE2\x80\x99s Phone & Co?"),
            "Brimlo_Ver:1.2_User:ab12_Device:Jos%20Phone%20&%20Co?");
}

TEST(SupportMail, TheAddressAndTheStoreIdAreSettings) {
  engine::Settings settings;
  SettingPanel::DeclareSettings(settings);
  EXPECT_EQ(settings.GetString(SettingPanel::kSupportEmailSetting), "support@brimlo.example");
  // The override has to be accepted as well as read back in place of the declared default.
  EXPECT_TRUE(settings.SetOverride(SettingPanel::kStoreAppIdSetting, "org.example.other"));
  EXPECT_EQ(settings.GetString(SettingPanel::kStoreAppIdSetting), "org.example.other");
}

TEST(LinkOpener, RefusesOtherSchemesAndControlCharactersAndReportsAMissingProgram) {
  FakeOpener opener;
  engine::log::Capture log;
  EXPECT_FALSE(engine::OpenUrl("file:///etc/passwd", opener.program.string()));
  EXPECT_FALSE(engine::OpenUrl("--help", opener.program.string()));
  EXPECT_FALSE(engine::OpenUrl("mailto:a@b.test?subject=x\ny", opener.program.string()));
  // The program leaves this file when it runs, so its absence shows that none of the three links
  // above got as far as starting it.
  EXPECT_FALSE(std::filesystem::exists(opener.written));
  // The link is acceptable here, so the failure comes from the program's path.
  EXPECT_FALSE(engine::OpenUrl("https://example.test/", (opener.dir.path() / "missing").string()));
  EXPECT_TRUE(log.Contains("cannot start"));
  EXPECT_FALSE(log.Contains("example.test")) << "log lines name the scheme only";

  // Characters a shell would act on reach the program as they are.
  EXPECT_TRUE(engine::OpenUrl("https://example.test/?a=$(id)&b=`x`;c", opener.program.string()));
  // One unchanged argument shows that no shell split or expanded the link on its way.
  EXPECT_EQ(opener.Arguments(), std::vector<std::string>{"https://example.test/?a=$(id)&b=`x`;c"});
}

}  // namespace
}  // namespace brimlo
