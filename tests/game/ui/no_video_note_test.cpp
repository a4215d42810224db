/*
 * Presses the controls that offer a rewarded video, once without a video and once with one ready.
 * One set of tests runs over a table of controls, each entry knowing how to bring its button on
 * screen; the fixture opens it during set-up, and the tests then share the same press and checks.
 * Without a video the note must appear and the player's state must stay as it was. The remaining
 * tests cover how long the note lasts and what becomes of it when its panel closes.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <functional>
#include <string>

#include "engine/ui/ui_rect.h"
#include "game/ui/no_video_note.h"
#include "game/ui/panels_fixture.h"

namespace brimlo {
namespace {

using testing::PanelsFixture;

// A control that offers a rewarded video: how the player gets to it, and where it is.
struct VideoControl {
  // Also used as the test's name suffix, so it must be unique in the table and made of characters
  // a test name allows.
  const char* name;
  std::function<void(PanelsFixture&)> open;
  const char* path;
};

void OpenMenu(PanelsFixture& t) {
  t.Data().SetLevel(10);
  t.Player().tutorialState = 1;
  // Comes last, because the menu is set up from the level and tutorial state stored above.
  t.Menu().OnMainMenu();
  t.Frames(1);
}

const VideoControl kControls[] = {
    {"MenuCoins", OpenMenu, "mainMenu/btnWatchCoin"},
    {"ShopCoins",
     [](PanelsFixture& t) {
       OpenMenu(t);
       t.Menu().shopPanel->OnOpen();
       t.Frames(PanelsFixture::kCloseFrames);
     },
     "ShopPanel/Window/watchCoinOffer/btnWatch"},
    {"BoosterUse",
     [](PanelsFixture& t) {
       t.Begin(9);
       // An ASSERT returns from the function it stands in, here the lambda, so a failed press
       // skips the wait but does not stop the test that follows.
       ASSERT_TRUE(t.ui.Press("btnShuffle"));
       t.Frames(PanelsFixture::kCloseFrames);
     },
     "BuyBoosterPanel/Window/btns/btnWatch"},
    {"MultipliedStars",
     [](PanelsFixture& t) {
       t.Player().level = 7;
       t.G().currentStarBonus = 12;
       t.G().OnLevelUp();
       t.Frames(1);
     },
     "ClaimStarPanel/Window/btnClaimX"},
};

// GoogleTest finds this overload by the argument's namespace and prints the control's name instead
// of its raw bytes.
void PrintTo(const VideoControl& control, std::ostream* out) {
  *out << control.name;
}

struct VideoControls : PanelsFixture, ::testing::WithParamInterface<VideoControl> {
  void SetUp() override {
    // Must run first, because the opening step uses the menu, player and drivers the base fixture
    // prepares.
    PanelsFixture::SetUp();
    GetParam().open(*this);
  }
  const char* Path() const { return GetParam().path; }
  // A missing control or a control without the component reads as no note.
  bool NoteShows() const {
    const engine::SceneObject* control = ui.Find(Path());
    const NoVideoNote* note = control ? control->GetComponent<NoVideoNote>() : nullptr;
    return note && note->Showing();
  }
  // What a press that pays nothing must leave as it was.
  std::string State() const {
    // Read one at a time: looking up a booster may add its entry and move the others.
    const int hints = Player().GetBoosterData(2).qty;
    const int shuffles = Player().GetBoosterData(3).qty;
    // One string for the whole state lets a single comparison cover it, and a failure prints both
    // versions side by side.
    return fmt::format("gold {}, stars {}, videos today {}, hints {}, shuffles {}, panels {}, current {}",
                       Player().gold, Player().star, Player().coinWatchCount, hints, shuffles, Showing(),
                       Current() ? Current()->Object().Name() : "none");
  }
};

TEST_P(VideoControls, WithoutAVideoThePressShowsTheNoteAndChangesNothingElse) {
  const std::string before = State();
  ASSERT_TRUE(ui.Press(Path()));
  EXPECT_TRUE(NoteShows());
  EXPECT_EQ(ui.LabelText(std::string(Path()) + "/noVideoNote/txtNote"), "No video right now");
  // Gives a panel that wrongly began to close the time to vanish, so it would be missing from the
  // state compared next.
  Frames(kCloseFrames);
  EXPECT_EQ(State(), before);
  EXPECT_TRUE(ui.FindButton(Path())->IsInteractable()) << "the player may try again";
}

TEST_P(VideoControls, WithAVideoReadyThePressShowsItAndNoNote) {
  ads->videoReady = true;
  // The video is shown but earns nothing, which keeps reward effects out of this test.
  ads->payReward = false;
  ASSERT_TRUE(ui.Press(Path()));
  EXPECT_EQ(ads->videosShown, 1);
  EXPECT_FALSE(NoteShows());
}

INSTANTIATE_TEST_SUITE_P(EveryOffer, VideoControls, ::testing::ValuesIn(kControls),
                         [](const auto& info) { return std::string(info.param.name); });

using NoVideoNoteTiming = PanelsFixture;

TEST_F(NoVideoNoteTiming, TheNoteFadesInRealTimeEvenWhileTheGameStandsStill) {
  OpenMenu(*this);
  f.runtime->Time().timeScale = 0;
  const char* kWatch = "mainMenu/btnWatchCoin";
  ASSERT_TRUE(ui.Press(kWatch));
  const auto* note = ui.Find(kWatch)->GetComponent<NoVideoNote>();
  ASSERT_NE(note, nullptr);
  // 60 frames are one second. The 40 below bring it to 100 frames, about 1.67 s, past the second
  // and a half the note lasts.
  Frames(60);
  EXPECT_TRUE(note->Showing()) << "a second on it still shows";
  const float alpha = ui.Find("mainMenu/btnWatchCoin/noVideoNote")->GetComponent<engine::UiRect>()->alpha;
  EXPECT_FLOAT_EQ(alpha, 1.0f);
  Frames(40);
  EXPECT_FALSE(note->Showing()) << "gone after about a second and a half";

  // A second press shows it afresh.
  ASSERT_TRUE(ui.Press(kWatch));
  EXPECT_TRUE(note->Showing());
}

TEST_F(NoVideoNoteTiming, APanelClosedWhileItsNoteShowsOpensAgainWithoutIt) {
  OpenMenu(*this);
  Menu().shopPanel->OnOpen();
  Frames(kCloseFrames);
  const char* kWatch = "ShopPanel/Window/watchCoinOffer/btnWatch";
  ASSERT_TRUE(ui.Press(kWatch));
  // Pressed at once, while the note is still up, so the close interrupts it halfway.
  ASSERT_TRUE(ui.Press("ShopPanel/Window/btnClose"));
  Frames(kCloseFrames);
  Menu().shopPanel->OnOpen();
  Frames(kCloseFrames);
  EXPECT_FALSE(ui.Find(kWatch)->GetComponent<NoVideoNote>()->Showing());
}

}  // namespace
}  // namespace brimlo
