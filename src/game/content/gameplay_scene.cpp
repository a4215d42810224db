/*
 * Builds the whole play scene in code: service objects, camera, item box, controllers, tray,
 * magnet rig, head-up display, panels and menu. Each helper creates its objects and leaves
 * references to them in the controller that will use them. The order matters, because later steps
 * take the camera, the box, the tray slots and the controllers that earlier ones made.
 */
#include "game/content/gameplay_scene.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "game/content/box_layout.h"
#include "game/content/box_look.h"
#include "game/content/gameplay_hud.h"
#include "game/content/item_templates.h"
#include "game/content/menu_scene.h"
#include "game/content/panels_scene.h"
#include "game/content/screen_point_anchor.h"
#include "game/content/tap_hint_look.h"
#include "game/content/tray_look.h"
#include "game/core/booster_database.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/item_controller.h"
#include "game/gameplay/item_touch.h"
#include "game/gameplay/magnet.h"
#include "game/services/notifications/notification_controller.h"
#include "game/services/sound/sound_controller.h"
#include "game/tools/smart_pool.h"

namespace brimlo {
namespace {

using namespace BoxLayout;

engine::Camera& BuildCamera(engine::Runtime& runtime) {
  engine::SceneObject& object = runtime.CreateObject("Main Camera");
  object.GetTransform().SetPosition(kCameraPosition);
  // The view direction is target minus position, left-handed, so +z points into the screen. The
  // two points must differ and must not lie straight above each other, or the rotation is
  // undefined.
  object.GetTransform().SetRotation(
      glm::quatLookAtLH(glm::normalize(kCameraTarget - kCameraPosition), {0, 1, 0}));
  auto& camera = object.AddComponent<engine::Camera>();
  camera.fieldOfView = kCameraFieldOfView;
  camera.isMain = true;
  return camera;
}

void AddWall(engine::Runtime& runtime, engine::SceneObject& box, const char* name, glm::vec3 centre,
             glm::vec3 size) {
  engine::SceneObject& wall = runtime.CreateObject(name, &box);
  wall.GetTransform().SetLocalPosition(centre);
  // The walls are glass: a tap goes through them to the items.
  wall.SetLayer(ItemTouch::kIgnorePickLayer);
  wall.AddComponent<engine::BoxCollider>(size);
}

// The walls hang under one object whose depth scale is fitted to the screen.
engine::SceneObject& BuildBox(engine::Runtime& runtime) {
  engine::SceneObject& box = runtime.CreateObject("boxOfColliders");
  box.GetTransform().SetPosition({0, 0, kCentreZ});
  // Walls stand outside the play space, so their inner faces lie exactly at `w` and `d` and the
  // floor's top at local height 0. With w = 3 and t = 1, the left wall is centred at -3.5 and
  // spans -4 to -3.
  const float t = kWallThickness, w = kHalfWidth, d = kHalfDepth, h = kWallHeight;
  AddWall(runtime, box, "Floor", {0, -t / 2, 0}, {2 * (w + t), t, 2 * (d + t)});
  AddWall(runtime, box, "WallLeft", {-w - t / 2, h / 2, 0}, {t, h, 2 * (d + t)});
  AddWall(runtime, box, "WallRight", {w + t / 2, h / 2, 0}, {t, h, 2 * (d + t)});
  // Front and back are only `2 * w` wide because the side walls, longer by `t` at both ends,
  // already close the corners.
  AddWall(runtime, box, "WallFront", {0, h / 2, -d - t / 2}, {2 * w, h, t});
  AddWall(runtime, box, "WallBack", {0, h / 2, d + t / 2}, {2 * w, h, t});
  return box;
}

void BuildTraySlots(engine::Runtime& runtime, GameplayController& gameplay) {
  std::vector<engine::Ref<engine::SceneObject>> slots;
  engine::SceneObject& tray = runtime.CreateObject("selectedItems");
  gameplay.selectedItems = tray.GetRef();
  for (int k = 0; k < GameplayController::kTraySlots; ++k) {
    engine::SceneObject& slot = runtime.CreateObject("Slot" + std::to_string(k), &tray);
    auto& anchor = slot.AddComponent<ScreenPointAnchor>();
    // Slot centres split the screen's width evenly, half a share in from each edge: with 7 slots,
    // k = 0 gives 0.071 and k = 3 gives 0.5. Fraction and depth are set before `Place()` so that
    // it works from the final values.
    anchor.fraction = {(k + 0.5f) / GameplayController::kTraySlots, kSlotRowFraction};
    anchor.depth = kSlotDepth;
    anchor.Place();
    slots.push_back(slot.GetRef());
  }
  gameplay.itemContainers = std::move(slots);
}

// The magnet rig: a kinematic body with a trigger volume that flies across the box, three catch
// points and its two visuals.
void BuildMagnetRig(engine::Runtime& runtime, GameplayController& gameplay) {
  engine::SceneObject& rig = runtime.CreateObject("magnet");
  // The rig waits to the left at x = -10. Its trigger spans the box's full depth, so a single pass
  // along x covers front and back alike.
  rig.GetTransform().SetPosition({-10, 5, kCentreZ});
  rig.AddComponent<engine::RigidBody>(1.0f, true);
  rig.AddComponent<engine::BoxCollider>(glm::vec3(3.0f, 6.0f, 2 * kHalfDepth)).SetTrigger(true);
  rig.AddComponent<Magnet>();
  gameplay.magnet = rig.GetRef();
  for (int k = 0; k < 3; ++k) {
    engine::SceneObject& point = runtime.CreateObject("magnetChild" + std::to_string(k), &rig);
    // The catch points sit side by side at x = -1.2, 0 and 1.2, all 1.5 above the rig's origin.
    point.GetTransform().SetLocalPosition({(k - 1) * 1.2f, 1.5f, 0});
    gameplay.magnetChilds.push_back(point.GetRef());
  }
  engine::SceneObject& visual = runtime.CreateObject("magnetVisual", &rig);
  visual.GetTransform().SetLocalPosition({0, 2.0f, 0});
  // Both visuals start hidden and are handed over by reference, so the controller can show either
  // one on the same rig.
  visual.SetActive(false);
  gameplay.magnetChild = visual.GetRef();
  engine::SceneObject& ufo = runtime.CreateObject("ufoVisual", &rig);
  ufo.GetTransform().SetLocalPosition({0, 2.0f, 0});
  ufo.SetActive(false);
  gameplay.ufoChild = ufo.GetRef();
}

}  // namespace

void BuildGameplayScene(engine::Runtime& runtime) {
  runtime.CreateObject("SmartPool").AddComponent<Torvik::Tools::SmartPool>();
  runtime.CreateObject("BoosterDatabase").AddComponent<BoosterDatabase>();
  runtime.CreateObject("SoundController").AddComponent<SoundController>().Init();
  runtime.CreateObject("NotificationController").AddComponent<NotificationController>();

  engine::Camera& camera = BuildCamera(runtime);
  engine::SceneObject& box = BuildBox(runtime);
  BoxLook::Dress(box);
  // Items appear at the spawn point inside each other; a strong push parts them within a few frames.
  runtime.Module<engine::PhysicsWorld>().SetOverlapPushRate(0.8f);

  engine::SceneObject& itemsObject = runtime.CreateObject("ItemController");
  engine::SceneObject& spawn = runtime.CreateObject("spawnPoint");
  spawn.GetTransform().SetPosition(kSpawnPoint);
  engine::SceneObject& hand = runtime.CreateObject("handTut");
  hand.SetActive(false);
  // The last argument is the hand's height above the tutorial grid, which lies `kTutorialGridDrop`
  // below the spawn point. With a hand at 5, a spawn at 6 and a drop of 3, it is 5 - (6 - 3) = 2.
  TapHintLook::Build(runtime, hand,
                     ItemController::kHandTutHeight - (kSpawnPoint.y - ItemController::kTutorialGridDrop));
  auto& items = itemsObject.AddComponent<ItemController>();
  items.spawnPoint = spawn.GetRef();
  items.handTut = hand.GetRef();
  ItemTemplates& templates = ItemTemplates::Get();
  items.itemTemplates = templates.Items();
  items.tutItemTemplates = templates.Tutorial();

  auto& gameplay = runtime.CreateObject("GameplayController").AddComponent<GameplayController>();
  gameplay.mainCamera = engine::RefTo(&camera);
  gameplay.boxOfColliders = box.GetRef();
  BuildTraySlots(runtime, gameplay);
  // Must follow `BuildTraySlots`, which fills `itemContainers`; before it the list holds no slots
  // to dress.
  TrayLook::Build(runtime, camera, gameplay.itemContainers);
  gameplay.SpeedMoveItem = 40;
  gameplay.SpeedRotateItem = 8;
  gameplay.SpeedScaleItem = 0.04f;
  gameplay.SpeedMergeItem = 12;
  BuildMagnetRig(runtime, gameplay);
  BuildGameplayHud(runtime, gameplay, items);
  // The panels are built first, as the argument, because the menu needs what that call returns.
  BuildMenuScene(runtime, BuildPanelsScene(runtime, gameplay));
}

}  // namespace brimlo
