/*
 * Measures where the parts of the level screen land, in pixels, at several window sizes, and
 * checks that they fit, keep apart and line up. LevelScreen starts the game at one size and brings
 * UI objects and meshes to the same form, a ScreenRect: the first through their UiRect, the second
 * by projecting a world box through the gameplay camera. The tests wait until touch opens before
 * they measure, then compare the rects with Overlap and Inside.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/ui_rect.h"
#include "game/content/looks.h"
#include "game/core/unlocked_kinds.h"
#include "game/gameplay/item_controller.h"
#include "game/gameplay/item_touch.h"
#include "game/services/remote_config/remote_config_controller.h"
#include "game/ui/new_pack_panel.h"
#include "game/ui/panels_fixture.h"
#include "render/mesh_batch.h"

namespace brimlo {
namespace {

using engine::ScreenRect;

std::string Show(const ScreenRect& r) {
  return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", r.min.x, r.min.y, r.max.x, r.max.y);
}

// The comparisons are strict, so rects that share just an edge do not overlap: a right edge at 100
// against a left edge at 100 gives 100 < 100, which is false.
bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Within half a pixel, for the rounding of the canvas's scale.
bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
  // The slack shrinks the inner rect on each side. Against an outer edge at 0, an inner edge at
  // -0.4 passes (0.1 >= 0) and one at -0.6 does not.
  const glm::vec2 slack(0.5f);
  return glm::all(glm::greaterThanEqual(inner.min + slack, outer.min)) &&
         glm::all(glm::lessThanEqual(inner.max - slack, outer.max));
}

// The level screen of a level well into the game, at one window size, its meshes made as a window
// would make them (so that an item's outline can be measured).
struct LevelScreen {
  testing::GameFixture f;
  testing::GameplayDriver play{f};
  testing::UiDriver ui{*f.runtime};
  glm::ivec2 size;

  // The first level with its tutorial, or the twenty-first.
  explicit LevelScreen(glm::ivec2 windowSize, bool tutorial = false) : size(windowSize) {
    // The size and the looks are set before StartUp, so that the scenes come up with them.
    f.runtime->Module<engine::Screen>().SetSize(size.x, size.y);
    InstallLooks(*f.runtime);
    play.StartUp();
    if (!tutorial) {
      // Level indices count from zero, so 20 is the twenty-first level. Both values are written
      // before OnPlay starts the level from them.
      DataController::Instance(*f.runtime).SetLevel(20);
      DataController::Instance(*f.runtime).GetPlayerData().tutorialState = 1;
    }
    MainMenuController::Instance(*f.runtime).OnPlay();
  }
  // Gives the lowest and highest corners of the object's mesh in world space. Without a renderer
  // or a known mesh the check fails but the test runs on with both corners at the origin, so later
  // failures for that object follow from the first.
  std::pair<glm::vec3, glm::vec3> WorldBox(const engine::SceneObject& object) const {
    const auto* renderer = object.GetComponent<engine::MeshRenderer>();
    const auto* model = renderer ? f.runtime->Module<engine::MeshLibrary>().Find(renderer->mesh) : nullptr;
    EXPECT_NE(model, nullptr) << object.Name();
    glm::vec3 lo(0.0f), hi(0.0f);
    if (model) engine::WorldBounds(model->mesh, object.GetTransform().LocalToWorld(), lo, hi);
    return {lo, hi};
  }
  ScreenRect Screen() const { return {{0, 0}, glm::vec2(size)}; }
  // A path that leads to no UiRect fails the check and gives a default rect, which lets the
  // remaining checks run.
  ScreenRect RectOf(std::string_view path) const {
    engine::SceneObject* object = ui.Find(path);
    const auto* rect = object ? object->GetComponent<engine::UiRect>() : nullptr;
    EXPECT_NE(rect, nullptr) << path;
    return rect ? rect->Rect() : ScreenRect{};
  }
  // The smallest screen rect around the object's mesh as the camera sees it.
  ScreenRect Outline(const engine::SceneObject& object) const {
    const auto [lo, hi] = WorldBox(object);
    const engine::Camera& camera = *GameplayController::Instance(*f.runtime).mainCamera;
    // The rect starts inside out, so the first corner replaces both its min and its max.
    ScreenRect rect{glm::vec2(1e9f), glm::vec2(-1e9f)};
    // Bits 0, 1 and 2 of the number pick hi over lo for x, y and z: corner 5, binary 101, is
    // (hi.x, lo.y, hi.z). All eight are projected because the camera's view decides which are
    // outermost. The result surrounds the mesh's box, so it can be somewhat larger than the
    // visible shape.
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 p(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z);
      const glm::vec2 onScreen(camera.WorldToScreenPoint(p));
      rect.min = glm::min(rect.min, onScreen);
      rect.max = glm::max(rect.max, onScreen);
    }
    return rect;
  }
  // The tray's band, across the screen at the slots' row.
  ScreenRect TrayBand() const {
    // Seven slots share the width. At 540 pixels a slot is about 77.1 wide and the band reaches
    // 0.54 of that, about 41.7 pixels, above and below the row. The containers' positions are
    // taken as screen pixels.
    const float slot = static_cast<float>(size.x) / 7.0f;
    const float row = GameplayController::Instance(*f.runtime).itemContainers[0]->GetTransform().Position().y;
    return {{0, row - 0.54f * slot}, {static_cast<float>(size.x), row + 0.54f * slot}};
  }
  // Picks the slot whose column holds the point: at a width of 540, x = 200 gives 200 / 77.1 =
  // 2.59, slot 2. The clamp keeps points off either side within slots 0 to 6.
  std::size_t NearestSlot(glm::vec2 point) const {
    const float slot = static_cast<float>(size.x) / 7.0f;
    return static_cast<std::size_t>(glm::clamp(point.x / slot, 0.0f, 6.0f));
  }
  // The lighter well of a tray slot.
  ScreenRect SlotWell(std::size_t k) const {
    // A square of 0.82 of a slot, about 63 pixels across at a width of 540.
    const float half = 0.41f * static_cast<float>(size.x) / 7.0f;
    const glm::vec2 at(GameplayController::Instance(*f.runtime).itemContainers[k]->GetTransform().Position());
    return {at - half, at + half};
  }
};

// A phone's window at two densities, and a wide one.
class ScreenLayout : public ::testing::TestWithParam<glm::ivec2> {};

// Slots are sized from the width, so at 720x960 they are a third larger than at 540x960 with no
// more height to hold them.
INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayout,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920),
                                           glm::ivec2(720, 960)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

const char* const kTopOfLevelScreen[] = {"gameplay/starPill", "gameplay/setsPill", "gameplay/txtLevel",
                                         "gameplay/timeArea", "gameplay/btnPause"};

TEST_P(ScreenLayout, TheTrayClearsTheTopBarAndItsItemsFitTheirSlots) {
  LevelScreen level(GetParam());
  ASSERT_TRUE(level.play.UntilTouchOpens());
  const ScreenRect band = level.TrayBand();
  // Screen y grows downwards: the band is below the bar when its min.y has reached the bar's
  // max.y.
  EXPECT_GE(band.min.y, level.RectOf("gameplay/TopBar").max.y) << Show(band);
  EXPECT_LE(band.max.y, level.RectOf("gameplay/comboArea").min.y) << Show(band);
  EXPECT_TRUE(Inside(level.RectOf("gameplay/TopBar"), level.Screen()));
  EXPECT_EQ(level.RectOf("gameplay/TopBar").Size().x, static_cast<float>(level.size.x)) << "edge to edge";

  const std::vector<int> kinds = level.play.KindsInBox();
  ASSERT_GE(kinds.size(), 6u);
  // Six different kinds, one short of the seven that would end the level.
  for (std::size_t k = 0; k < 6; ++k) level.play.Send(*level.play.BoxItemsOfKind(kinds[k]).front());
  const auto& tray = GameplayController::Instance(*level.f.runtime).itemArray;
  ASSERT_EQ(tray.size(), 6u);
  for (const ItemTouch* inTray : tray) {
    const ScreenRect item = level.Outline(inTray->Object());
    // Each item is held against the slot its own centre falls in, so the check does not depend on
    // the tray's order.
    const std::size_t slot = level.NearestSlot(item.Centre());
    EXPECT_TRUE(Inside(item, level.SlotWell(slot)))
        << "slot " << slot << ": " << Show(item) << " in " << Show(level.SlotWell(slot));
    EXPECT_TRUE(Inside(item, level.Screen())) << "slot " << slot << ": " << Show(item);
  }
}

TEST_P(ScreenLayout, TheNewPackKeepsClearOfTheLevelScreensCountersAndButtons) {
  LevelScreen level(GetParam());
  ASSERT_TRUE(level.play.UntilTouchOpens());
  PlayerData& player = DataController::Instance(*level.f.runtime).GetPlayerData();
  player.level = 2;
  // The new kinds are in place before the panel opens, as they are what it has to show.
  GameplayController::Instance(*level.f.runtime).newKinds = UnlockedKinds::UnlockPack(
      player, 2, *RemoteConfigController::Instance(*level.f.runtime).levelData(),
      static_cast<int>(ItemController::Instance(*level.f.runtime).itemTemplates.size()));
  MainMenuController::Instance(*level.f.runtime).OnOpenNewPack();
  level.f.Frames(testing::PanelsFixture::kCloseFrames);

  // The title and the button have to stay first: the innermost loop below takes entries 0 and 1 to
  // be these two.
  std::vector<std::pair<std::string, ScreenRect>> pack = {
      {"title", level.RectOf("NewPackPanel/banner")},
      {"Continue", level.RectOf("NewPackPanel/aboveBanner/btnContinue")}};
  // The cast is to a reference, so a panel of another type throws and ends the test here.
  const auto& copies =
      dynamic_cast<NewPackPanel&>(*MainMenuController::Instance(*level.f.runtime).newPackPanel).items;
  ASSERT_FALSE(copies.empty());
  for (std::size_t k = 0; k < copies.size(); ++k)
    pack.emplace_back(fmt::format("new kind {}", k), level.Outline(*copies[k]));

  std::vector<std::pair<std::string, ScreenRect>> levelScreen = {
      {"tray", level.TrayBand()},
      {"combo", level.RectOf("gameplay/comboArea")},
      {"Hint", level.RectOf("gameplay/btnHint")},
      {"Shuffle", level.RectOf("gameplay/btnShuffle")}};
  for (const char* path : kTopOfLevelScreen) levelScreen.emplace_back(path, level.RectOf(path));

  for (std::size_t a = 0; a < pack.size(); ++a) {
    EXPECT_TRUE(Inside(pack[a].second, level.Screen())) << pack[a].first << " " << Show(pack[a].second);
    for (const auto& [name, rect] : levelScreen)
      EXPECT_FALSE(Overlap(pack[a].second, rect))
          << pack[a].first << " " << Show(pack[a].second) << " over " << name << " " << Show(rect);
    // The title and the button stay clear of the spinning kinds.
    for (std::size_t b = 0; b < std::min<std::size_t>(a, 2); ++b)
      EXPECT_FALSE(Overlap(pack[a].second, pack[b].second))
          << pack[a].first << " " << Show(pack[a].second) << " over " << pack[b].first << " "
          << Show(pack[b].second);
  }
}

// The first level's grid lies on the box's floor, its shadows under it, and the bright arrow points
// down at the item to tap from just above it on the screen.
TEST_P(ScreenLayout, TheFirstLevelsItemsLieOnTheFloorUnderThePointingArrow) {
  LevelScreen level(GetParam(), true);
  ASSERT_TRUE(level.play.UntilTouchOpens());
  const auto& items = ItemController::Instance(*level.f.runtime).itemArray;
  ASSERT_EQ(items.size(), 9u);
  for (const ItemTouch* item : items) {
    // The lowest point of the item's box, which may lie from 0.1 below to 0.3 above height zero.
    const float bottom = level.WorldBox(item->Object()).first.y;
    EXPECT_GT(bottom, -0.1f) << item->Object().Name();
    EXPECT_LT(bottom, 0.3f) << item->Object().Name() << " hangs in the air";
  }
  engine::SceneObject& hand = *ItemController::Instance(*level.f.runtime).handTut;
  ASSERT_TRUE(hand.ActiveInHierarchy());
  engine::SceneObject* arrow = level.ui.Find("handTut/tapHintArrow");
  ASSERT_NE(arrow, nullptr);
  const ScreenRect pointer = level.Outline(*arrow);
  const ItemTouch* target = nullptr;
  // The hand hovers above its item, so they are matched by x and z alone, within 0.01.
  for (const ItemTouch* item : items)
    if (glm::distance(glm::vec2(item->GetTransform().Position().x, item->GetTransform().Position().z),
                      glm::vec2(hand.GetTransform().Position().x, hand.GetTransform().Position().z)) < 0.01f)
      target = item;
  ASSERT_NE(target, nullptr) << "the hand stands over an item";
  const ScreenRect item = level.Outline(target->Object());
  // The arrow's tip is its largest y. It may reach over the item down to the item's lower edge, or
  // stop short of its top by at most 5% of the window's height, which is 48 pixels at 960.
  EXPECT_LE(pointer.max.y, item.max.y) << Show(pointer) << " above " << Show(item);
  EXPECT_GE(pointer.max.y, item.min.y - 0.05f * static_cast<float>(level.size.y)) << "close above it";
  // The arrow has to span the item's centre line, with one edge on each side of it.
  EXPECT_LT(pointer.min.x, item.Centre().x);
  EXPECT_GT(pointer.max.x, item.Centre().x);
  EXPECT_TRUE(Inside(pointer, level.Screen())) << Show(pointer);
}

}  // namespace
}  // namespace brimlo
