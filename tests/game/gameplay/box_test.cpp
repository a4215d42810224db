/*
 * Plays levels through a game fixture and a driver that advance frames and inject pointer events,
 * then checks the live items, tray and controllers. Most tests start a level, wait until touch
 * opens and only then act, because touch closes while an item flies to the tray. Results depend on
 * how many frames pass between an event and a check, so the frame counts are part of each
 * scenario. The later tests cover how a level draws its kinds from the catalogue, and what state
 * pooled items carry into the next level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/input/pointer_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "game/content/box_layout.h"
#include "game/core/data_controller.h"
#include "game/ui/main_menu_controller.h"
#include "support/gameplay_driver.h"

namespace brimlo {
namespace {

using testing::GameFixture;
using testing::GameplayDriver;

struct BoxTest : ::testing::Test {
  // Must stay declared before `play`, which is built from it: members are initialised in
  // declaration order.
  GameFixture f;
  GameplayDriver play{f};
  void SetUp() override { play.StartUp(); }
  // Starts the level and runs until its items have dropped and touch opens.
  void Begin(int level) {
    play.StartLevel(level);
    ASSERT_TRUE(play.UntilTouchOpens());
  }
  // Touch opens again once the flying item has landed. As in Begin, a failed ASSERT leaves only
  // this helper, and the test body carries on.
  void Land() { ASSERT_TRUE(play.UntilTouchOpens()); }
};

TEST_F(BoxTest, ALevelOfTenSetsDropsThirtyItemsThatSettleInsideTheBoxAndSleep) {
  Begin(1);
  ASSERT_EQ(play.Items().itemArray.size(), 30u);
  // Eight seconds at 60 frames a second, time for the pile to come to rest before the positions
  // and the awake count are read.
  f.Frames(60 * 8);
  // The depth follows the current z scale of the box colliders, so it is read from the running
  // level; the width is used unscaled.
  const float halfDepth =
      BoxLayout::kHalfDepth * play.Gameplay().boxOfColliders->GetTransform().LocalScale().z;
  for (const ItemTouch* item : play.Items().itemArray) {
    const glm::vec3 p = item->GetTransform().Position();
    EXPECT_LT(std::abs(p.x), BoxLayout::kHalfWidth) << item->Object().Name();
    EXPECT_LT(std::abs(p.z - BoxLayout::kCentreZ), halfDepth) << item->Object().Name();
    EXPECT_GT(p.y, 0.0f) << item->Object().Name();
    EXPECT_LT(p.y, BoxLayout::kWallHeight) << item->Object().Name();
    EXPECT_EQ(item->Object().Layer(), ItemTouch::kItemLayer);
  }
  // Only the magnet rig, a kinematic body, stays awake.
  EXPECT_EQ(f.runtime->Module<engine::PhysicsWorld>().AwakeBodyCount(), 1);
}

TEST_F(BoxTest, TappedItemsFlyToTheTrayWhichSortsByKindOnLanding) {
  Begin(2);
  // Two kinds, the later one tapped first: b, a, b lands as a, b, b.
  ItemTouch* b1 = nullptr;
  ItemTouch* a = nullptr;
  // b1 is the first item in plain sight, and a is the first one after it with a smaller id. Should
  // b1 already have the smallest id among them, a stays null and the assertion below stops the
  // test.
  for (ItemTouch* item : play.Items().itemArray) {
    if (!play.InPlainSight(*item)) continue;
    if (!b1)
      b1 = item;
    else if (!a && item->ID < b1->ID)
      a = item;
  }
  ASSERT_TRUE(b1 && a) << "two kinds in plain sight, one of a smaller id";
  const int kindB = b1->ID;
  play.Tap(*b1);
  Land();
  play.Tap(*a);
  Land();
  ItemTouch* b2 = play.TappableItemOfKind(kindB);
  ASSERT_NE(b2, nullptr);
  play.Tap(*b2);
  Land();
  const auto& tray = play.Gameplay().itemArray;
  ASSERT_EQ(tray, (std::vector<ItemTouch*>{b1, a, b2})) << "the tray list keeps the order of the taps";
  // Slots are ordered by kind while the list is ordered by tap: the list holds b1, a, b2, but a
  // sits in slot 0, b1 in slot 1 and b2 in slot 2. Items of one kind keep their tap order.
  const glm::vec3 expected[] = {play.Gameplay().SlotPosition(0), play.Gameplay().SlotPosition(1),
                                play.Gameplay().SlotPosition(2)};
  EXPECT_LT(glm::distance(a->GetTransform().Position(), expected[0]), 1e-3f);
  EXPECT_LT(glm::distance(b1->GetTransform().Position(), expected[1]), 1e-3f);
  EXPECT_LT(glm::distance(b2->GetTransform().Position(), expected[2]), 1e-3f);
  for (const ItemTouch* item : tray) {
    EXPECT_FALSE(item->CanTouch);
    EXPECT_TRUE(item->Rigid()->IsKinematic());
    // Tray items rest at 0.6 of their own initial scale, so the check is relative to each item.
    EXPECT_NEAR(item->GetTransform().LocalScale().x, item->initScale.x * 0.6f, 1e-4f);
  }
  // Fourteen sets of three make 42 items. The counter runs down with each one taken, leaving 39.
  EXPECT_EQ(play.Gameplay().totalItemClick, 14 * 3 - 3);
}

TEST_F(BoxTest, APressRefusedWhileAnItemFliesLetsItsItemDropBackAndSelectsNothing) {
  Begin(2);
  ItemTouch* first = play.AnyTappableItem();
  ASSERT_NE(first, nullptr);
  play.Tap(*first);
  ItemTouch* second = play.AnyTappableItem();
  ASSERT_NE(second, nullptr);
  ASSERT_FALSE(play.Gameplay().CanTouch) << "the first item is still flying";
  auto& pointer = f.runtime->Module<engine::PointerInput>();
  // Press and release are injected apart, so the highlight can be seen before the release is
  // refused.
  pointer.InjectPress(play.ScreenPointOf(*second));
  // A few frames, well within the first item's flight.
  f.Frames(8);
  ASSERT_FALSE(play.Gameplay().CanTouch) << "the first item is still flying";
  EXPECT_EQ(play.Gameplay().tempSelectedItem.Get(), second);
  EXPECT_TRUE(second->Object().GetComponent<engine::Outline>()->Enabled()) << "a press highlights";
  EXPECT_TRUE(second->Scaling);
  pointer.InjectRelease(play.ScreenPointOf(*second));
  f.Frames(1);
  // The single entry is the first item, which joins the list when tapped and not when it lands.
  EXPECT_EQ(play.Gameplay().itemArray.size(), 1u);
  EXPECT_EQ(play.Gameplay().tempSelectedItem.Get(), nullptr);
  Land();
  // The lifted item needs some frames to shrink back, and the scale check below allows 0.1 for
  // what remains.
  f.Frames(20);
  EXPECT_FALSE(second->Object().GetComponent<engine::Outline>()->Enabled());
  EXPECT_FALSE(second->Scaling);
  EXPECT_FALSE(second->Rigid()->IsKinematic());
  EXPECT_NEAR(second->GetTransform().LocalScale().x, second->initScale.x, 0.1f);
  // A later press and release anywhere (a booster button, the empty box) adds nothing.
  pointer.InjectPress({5, 5});
  pointer.InjectRelease({5, 5});
  f.Frames(1);
  EXPECT_EQ(play.Gameplay().itemArray.size(), 1u);
  EXPECT_TRUE(second->CanTouch);
}

TEST_F(BoxTest, ATapWithinOneFrameLeavesThePointerUpSoHoveringLiftsNothing) {
  Begin(2);
  ItemTouch* first = play.AnyTappableItem();
  ASSERT_NE(first, nullptr);
  play.Tap(*first);
  EXPECT_FALSE(play.Gameplay().IsTouching);
  Land();
  ItemTouch* hovered = play.AnyTappableItem();
  ASSERT_NE(hovered, nullptr);
  // A move with no press before it: the pointer is over the item but not held.
  f.runtime->Module<engine::PointerInput>().InjectMove(play.ScreenPointOf(*hovered));
  f.Frames(20);
  EXPECT_FALSE(hovered->Scaling);
  EXPECT_FALSE(hovered->Object().GetComponent<engine::Outline>()->Enabled());
  // A release, then a new press in the same frame: the pointer ends the frame held.
  auto& pointer = f.runtime->Module<engine::PointerInput>();
  pointer.InjectPress({5, 5});
  // The press gets a frame of its own, so the pointer is already held when the release and the new
  // press arrive together.
  f.Frames(1);
  pointer.InjectRelease({5, 5});
  pointer.InjectPress({5, 5});
  f.Frames(1);
  EXPECT_TRUE(play.Gameplay().IsTouching);
}

TEST_F(BoxTest, TheTutorialGridHangsKinematicTiltedAndGroupedByRow) {
  play.StartLevel(0);
  // Waits for the nine items themselves rather than for touch to open.
  ASSERT_TRUE(play.FramesUntil([&] { return play.Items().itemArray.size() == 9; }));
  const auto& items = play.Items().itemArray;
  const glm::quat tilt = glm::angleAxis(glm::radians(-30.0f), glm::vec3(1, 0, 0));
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_TRUE(items[i]->Rigid()->IsKinematic());
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    EXPECT_GT(std::abs(glm::dot(items[i]->GetTransform().Rotation(), tilt)), 0.9999f);
    // Integer division finds the first item of the row: for i = 5, 5 / 3 * 3 is 3.
    EXPECT_EQ(items[i]->ID, items[i / 3 * 3]->ID) << "one kind per row";
    const glm::vec3 p = items[i]->GetTransform().Position();
    // Columns lie at x = -2, 0 and 2, and rows at z = 4, 2 and 0. The casts to int matter: i is
    // unsigned, so subtracting in its own type would wrap round instead of going negative.
    EXPECT_NEAR(p.x, 2.0f * (static_cast<int>(i % 3) - 1), 1e-4f);
    EXPECT_NEAR(p.z, 2.0f * (1 - static_cast<int>(i / 3)) + 2.0f, 1e-4f);
  }
  EXPECT_NE(items[0]->ID, items[3]->ID);
  // Two seconds, in which a body under gravity would have moved far beyond the tolerance.
  f.Frames(120);
  EXPECT_NEAR(items[0]->GetTransform().Position().y, BoxLayout::kSpawnPoint.y - 4.5f, 1e-4f)
      << "they do not fall";
}

TEST_F(BoxTest, ShuffleScattersEveryBoxItemOverTheSpawnArea) {
  Begin(2);
  play.Items().ShuffleItems();
  // No frame runs between the shuffle and these reads, so the items have not begun to fall and
  // their height still equals the spawn point's.
  const glm::vec3 spawn = play.Items().spawnPoint->GetTransform().Position();
  for (const ItemTouch* item : play.Items().itemArray) {
    const glm::vec3 p = item->GetTransform().Position();
    EXPECT_LE(std::abs(p.x - spawn.x), 2.0f);
    EXPECT_LE(std::abs(p.z - spawn.z), 3.0f);
    EXPECT_FLOAT_EQ(p.y, spawn.y);
  }
}

TEST_F(BoxTest, AnItemShovedOutOfTheBoxDropsInAgainAndCanStillBeTaken) {
  Begin(2);
  ItemTouch& item = *play.Items().itemArray.front();
  // Beside the box, where nothing holds it up.
  item.GetTransform().SetPosition({BoxLayout::kHalfWidth + 3 * BoxLayout::kWallThickness, 1, 0});
  // False at first, since the item was placed beyond kHalfWidth; it turns true only once the item
  // is back between the walls.
  ASSERT_TRUE(play.FramesUntil([&] {
    const glm::vec3 p = item.GetTransform().Position();
    return p.y > 0 && p.y < BoxLayout::kWallHeight && std::abs(p.x) < BoxLayout::kHalfWidth;
  }));
  // Two more seconds, so that an item merely passing through the box does not count as resting in
  // it.
  f.Frames(120);
  EXPECT_GT(item.GetTransform().Position().y, 0) << "it rests inside the box";
  EXPECT_TRUE(item.CanTouch);
  // Coming back must neither remove the item from the list nor enter it twice.
  EXPECT_EQ(std::count(play.Items().itemArray.begin(), play.Items().itemArray.end(), &item), 1);
}

TEST_F(BoxTest, ARecordWhoseKindsDoNotFillTheLevelDrawsFromAWiderWindowOfTheCatalogue) {
  // Fewer unlocked kinds than the level's fourteen sets, and more than the catalogue holds.
  const int catalogue = static_cast<int>(play.Items().itemTemplates.size());
  for (const int unlocked : {10, 0, catalogue + 40}) {
    SCOPED_TRACE(unlocked);
    // Set before the level starts, because the kinds are drawn from the record at that point.
    DataController::Instance(*f.runtime).GetPlayerData().objectUnlocked = unlocked;
    // Made anew in each pass, so a message logged for one value cannot satisfy the check for the
    // next.
    engine::log::Capture log;
    Begin(2);
    std::map<int, int> perKind;
    for (const ItemTouch* item : play.Items().itemArray) ++perKind[item->ID];
    ASSERT_EQ(perKind.size(), 14u);
    for (const auto& [id, count] : perKind) {
      EXPECT_EQ(count, 3) << "kind " << id;
      // Matters most for the count above the catalogue's size, where an uncut window would reach
      // past the last template.
      EXPECT_LT(id, catalogue);
    }
    EXPECT_TRUE(log.Contains("does not fit templates"));
  }
}

TEST_F(BoxTest, ALevelTheCatalogueCannotFillIsRefusedBeforeAnyBoosterIsSpent) {
  GameplayController& gameplay = play.Gameplay();
  int started = 0;
  gameplay.LevelStarted.Add([&] { ++started; });
  // A reference into the controller's record, so the quantity read after the refused start is the
  // live one.
  PlayerData& player = DataController::Instance(*f.runtime).GetPlayerData();
  player.AddBooster(0, 1);
  gameplay.useMagnet = true;
  play.Items().itemTemplates.resize(5);  // fourteen sets asked of five kinds
  engine::log::Capture log;
  // Not Begin, which would fail here: touch never opens for a level that is refused.
  play.StartLevel(2);
  // Twelve seconds, so that a late start or a delayed booster would show as well.
  f.Frames(60 * 12);
  EXPECT_TRUE(play.Items().itemArray.empty());
  EXPECT_EQ(player.GetBoosterData(0).qty, 1);
  EXPECT_TRUE(gameplay.EndGame);
  EXPECT_EQ(started, 0);
  EXPECT_FALSE(gameplay.gameplay->ActiveSelf()) << "back in the menu";
  EXPECT_TRUE(MainMenuController::Instance(*f.runtime).MainMenuShown());
  EXPECT_TRUE(log.Contains("cannot be drawn"));
  gameplay.useMagnet = false;
}

TEST_F(BoxTest, APooledItemReusedInTheNextLevelStartsInItsTemplateState) {
  Begin(2);
  ItemTouch* tapped = play.AnyTappableItem();
  ASSERT_NE(tapped, nullptr);
  auto& pointer = f.runtime->Module<engine::PointerInput>();
  pointer.InjectPress(play.ScreenPointOf(*tapped));
  f.Frames(10);  // lifted and outlined under the held pointer
  pointer.InjectRelease(play.ScreenPointOf(*tapped));
  f.Frames(3);  // on its way to the tray, shrinking
  // Starts the next level with the item still in flight, so it is taken back halfway through its
  // shrinking.
  Begin(3);
  // The tapped item went back to the pool, whether the new level drew its kind or not.
  std::vector<const ItemTouch*> items(play.Items().itemArray.begin(), play.Items().itemArray.end());
  ASSERT_FALSE(items.empty());
  // Appended to a copy, leaving the live list alone. If the new level reused the item it appears
  // twice, which does no harm as the loop only reads.
  items.push_back(tapped);
  for (const ItemTouch* item : items) {
    EXPECT_TRUE(item->CanTouch);
    EXPECT_FALSE(item->Scaling);
    EXPECT_FALSE(item->Rigid()->IsKinematic());
    // Compared exactly, unlike the scale checks elsewhere: a reused item must not keep any
    // remainder of its shrinking.
    EXPECT_EQ(item->GetTransform().LocalScale(), item->initScale);
    EXPECT_TRUE(item->Object().GetComponent<engine::MeshRenderer>()->castShadows);
    EXPECT_FALSE(item->Object().GetComponent<engine::Outline>()->Enabled());
    EXPECT_FALSE(item->Col()->IsTrigger());
    EXPECT_EQ(item->Object().Layer(), ItemTouch::kItemLayer);
  }
  EXPECT_TRUE(play.Gameplay().itemArray.empty());
}

}  // namespace
}  // namespace brimlo
