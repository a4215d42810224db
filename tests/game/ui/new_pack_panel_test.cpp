/*
 * Unlocks packs of item kinds and opens the panel that displays them, then checks the display
 * copies, the stored count of unlocked kinds and the review request on closing. Opening takes two
 * steps that must keep their order: the unlock raises the count and leaves the new kinds in the
 * game controller, and the menu then opens the panel on them. Limits are worked out from the
 * number of item templates, so the tests hold for a catalogue of another size.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/platform/log.h"
#include "game/core/unlocked_kinds.h"
#include "game/gameplay/item_controller.h"
#include "game/gameplay/item_touch.h"
#include "game/services/remote_config/remote_config_controller.h"
#include "game/ui/new_pack_panel.h"
#include "game/ui/panels_fixture.h"

namespace brimlo {
namespace {

using testing::PanelsFixture;

struct NewPack : PanelsFixture {
  NewPackPanel& Pack() const { return *dynamic_cast<NewPackPanel*>(Menu().newPackPanel.Get()); }
  int Catalogue() const {
    return static_cast<int>(ItemController::Instance(*f.runtime).itemTemplates.size());
  }
  // Unlocks and shows the pack of the level that made the index `level`, as the level-up does.
  void OpenAt(int level) {
    Player().level = level;
    // The result has to be stored before the panel opens, since OnOpenNewPack is given no kinds of
    // its own.
    G().newKinds = UnlockedKinds::UnlockPack(
        Player(), level, *RemoteConfigController::Instance(*f.runtime).levelData(), Catalogue());
    Menu().OnOpenNewPack();
    Frames(kCloseFrames);
  }
  void Close() {
    ASSERT_TRUE(ui.Press("NewPackPanel/aboveBanner/btnContinue"));
    Frames(kCloseFrames);
  }
};

TEST_F(NewPack, ThePackShowsTheNextKindsSpinningAndUnlocksThem) {
  OpenAt(2);
  ASSERT_EQ(Pack().items.size(), 8u);
  EXPECT_EQ(Player().objectUnlocked, 38);
  const auto& templates = ItemController::Instance(*f.runtime).itemTemplates;
  for (std::size_t k = 0; k < Pack().items.size(); ++k) {
    engine::SceneObject& copy = *Pack().items[k];
    const auto* item = copy.GetComponent<ItemTouch>();
    ASSERT_NE(item, nullptr);
    // A new player has the kinds 0 to 29, so copy k must show template 30 + k.
    EXPECT_EQ(item->ID, templates[30 + k]->ID) << "the kinds from the first locked one on";
    EXPECT_FALSE(item->CanTouch);
    EXPECT_TRUE(item->Rigid()->IsKinematic());
    EXPECT_EQ(copy.Layer(), NewPackPanel::kDisplayLayer);
    // Two columns, with each pair one row further on: k = 0 stands at (-10, -10, 30), k = 1 at
    // (10, -10, 30) and k = 7 at (10, -10, 0). The integer division k / 2 gives the row.
    EXPECT_EQ(copy.GetTransform().LocalPosition(),
              glm::vec3(k % 2 ? 10 : -10, -10, 30 - 10 * static_cast<float>(k / 2)));
  }
  const glm::quat before = Pack().items[0]->GetTransform().LocalRotation();
  Frames(10);
  EXPECT_NE(Pack().items[0]->GetTransform().LocalRotation(), before) << "it spins";

  // Copied before the close so the handles can still be tested afterwards; a handle to a destroyed
  // object reads as false.
  const auto copies = Pack().items;
  Close();
  for (const auto& copy : copies) EXPECT_FALSE(copy) << "display copies are destroyed, not pooled";
  EXPECT_EQ(Player().objectUnlocked, 38);
}

TEST_F(NewPack, AtTheEndOfTheCatalogueAPackShowsWhatRemainsAndTheCountStopsThere) {
  // Three kinds are left for a pack that would otherwise bring 8.
  Player().objectUnlocked = Catalogue() - 3;
  OpenAt(5);
  EXPECT_EQ(Pack().items.size(), 3u);
  EXPECT_EQ(Player().objectUnlocked, Catalogue());
  Close();

  OpenAt(10);
  EXPECT_TRUE(Pack().items.empty());
  EXPECT_EQ(Player().objectUnlocked, Catalogue());
  Close();

  // A stored count beyond the catalogue is brought back to it.
  engine::log::Capture log;
  Player().objectUnlocked = Catalogue() + 40;
  OpenAt(20);
  EXPECT_TRUE(Pack().items.empty());
  EXPECT_EQ(Player().objectUnlocked, Catalogue());
  EXPECT_TRUE(log.Contains("outside the catalogue"));
}

TEST_F(NewPack, ClosingTheFirstPackAsksOnceForAReview) {
  engine::log::Capture log;
  // Index 2 is where the first pack falls, so 3 stands for a later one and must leave the key
  // unwritten.
  OpenAt(3);
  Close();
  EXPECT_FALSE(f.Prefs().HasKey(NewPackPanel::kDoRateKey)) << "not after a later pack";
  EXPECT_FALSE(log.Contains("Review"));

  OpenAt(2);
  Close();
  EXPECT_EQ(f.Prefs().GetInt(NewPackPanel::kDoRateKey, 0), 1);
  EXPECT_TRUE(log.Contains("Review"));

  // A fresh capture, so that the request logged by the first close is not found again.
  engine::log::Capture again;
  OpenAt(2);
  Close();
  EXPECT_FALSE(again.Contains("Review"));
}

}  // namespace
}  // namespace brimlo
