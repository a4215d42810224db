/*
 * Finds which touchable items of the box a tap can reach, by casting rays through a few points of
 * each item and keeping the results between looks. Look first compares the cameras, screen and
 * pick mask with those of the last look; TrackBodies then compares the items' bodies and returns
 * the screen areas that changed. Sights with a cast point in such an area are dropped, and SightOf
 * casts again for items left without one. Cover by controls is asked afresh and is not part of
 * what is kept.
 */
#include "game/autoplay/item_sight.h"

#include <algorithm>
#include <limits>

#include "engine/input/pointer_input.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/item_controller.h"
#include "game/gameplay/item_touch.h"

namespace brimlo {
namespace {

// Packs the lens settings into one vector so that View's defaulted comparison covers them beside
// the pose versions.
glm::vec4 LensOf(const engine::Camera& camera) {
  return {camera.fieldOfView, camera.nearClipPlane, camera.farClipPlane, camera.orthographicSize};
}

}  // namespace

std::optional<ItemSight::View> ItemSight::ViewNow(engine::Runtime& runtime) {
  const engine::Camera* projecting = GameplayController::Instance(runtime).mainCamera.Get();
  const engine::Camera* casting = engine::Camera::Main(runtime);
  // Look then returns an empty list and leaves what it remembers as it was.
  if (!projecting || !casting) return std::nullopt;
  const engine::Screen& screen = runtime.Module<engine::Screen>();
  return View{projecting,
              casting,
              projecting->GetTransform().Version(),
              casting->GetTransform().Version(),
              LensOf(*projecting),
              LensOf(*casting),
              projecting->orthographic,
              casting->orthographic,
              {screen.Width(), screen.Height()},
              runtime.Module<engine::PointerInput>().PickMask()};
}

ItemSight::Body ItemSight::BodyNow(engine::Runtime& runtime, const engine::Camera& casting,
                                   const ItemTouch& item) {
  Body body{item.GetTransform().Version(), item.Object().Layer(), std::nullopt};
  const auto bounds = runtime.Module<engine::PhysicsWorld>().SolidBounds(item.Object());
  // Without a solid the item marks no area of the screen as changed, but its pose and layer are
  // still compared.
  if (!bounds) return body;
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // The rectangle starts inside out, so the first corner sets both ends.
  ScreenRect rect{glm::vec2(kInfinity), glm::vec2(-kInfinity)};
  // The low three bits of corner choose max or min on x, y and z: corner 5, binary 101, takes
  // max.x, min.y and max.z.
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 world((corner & 1) ? bounds->max.x : bounds->min.x,
                          (corner & 2) ? bounds->max.y : bounds->min.y,
                          (corner & 4) ? bounds->max.z : bounds->min.z);
    const glm::vec3 screen = casting.WorldToScreenPoint(world);
    // A box reaching behind the camera may show anywhere.
    if (screen.z <= 0) {
      // Contains holds for every point here, so a change in this body drops every sight that has
      // cast points.
      body.rect = ScreenRect{glm::vec2(-kInfinity), glm::vec2(kInfinity)};
      return body;
    }
    rect.min = glm::min(rect.min, glm::vec2(screen));
    rect.max = glm::max(rect.max, glm::vec2(screen));
  }
  // A pixel of margin for the rounding between the projection and the ray.
  body.rect = ScreenRect{rect.min - 1.0f, rect.max + 1.0f};
  return body;
}

std::vector<ItemSight::ScreenRect> ItemSight::TrackBodies(engine::Runtime& runtime,
                                                          const engine::Camera& casting) {
  std::unordered_map<const ItemTouch*, Body> now;
  std::vector<ScreenRect> changed;
  const auto note = [&](const std::optional<ScreenRect>& rect) {
    if (rect) changed.push_back(*rect);
  };
  for (const auto* items :
       {&ItemController::Instance(runtime).itemArray, &GameplayController::Instance(runtime).itemArray})
    for (const ItemTouch* item : *items) {
      const Body body = BodyNow(runtime, casting, *item);
      now[item] = body;
      const auto before = bodies_.find(item);
      if (before != bodies_.end() && before->second == body) continue;
      // Both the old and the new place count: leaving one can uncover an item behind it, and
      // entering the other can hide one.
      if (before != bodies_.end()) note(before->second.rect);
      note(body.rect);
      // The sight goes by its key, since an item without a solid notes no rectangle that could
      // drop it.
      sights_.erase(item);
    }
  // An item gone from both lists is used only as a key, never read through; its last rectangle
  // comes from the old body, so bodies_ may be replaced only after this loop.
  for (const auto& [item, body] : bodies_)
    if (!now.contains(item)) {
      note(body.rect);
      sights_.erase(item);
    }
  bodies_ = std::move(now);
  return changed;
}

ItemSight::Sight ItemSight::SightOf(engine::Runtime& runtime, const engine::Camera& projecting,
                                    const ItemTouch& item) {
  auto& pointer = runtime.Module<engine::PointerInput>();
  constexpr float kReach = 0.3f;
  // The offsets are multiplied by initScale: at a scale of 2 the outer points lie 0.6 from the
  // middle, along x and z however the item is turned.
  const glm::vec3 offsets[] = {{0, 0, 0}, {kReach, 0, 0}, {-kReach, 0, 0}, {0, 0, kReach}, {0, 0, -kReach}};
  Sight sight{item.initScale, {}, {}};
  for (const glm::vec3& offset : offsets) {
    const glm::vec3 screen =
        projecting.WorldToScreenPoint(item.GetTransform().Position() + offset * item.initScale);
    if (screen.z <= 0) continue;
    // The point is kept even if its ray meets something else, as a later change there may clear
    // the way.
    sight.cast.emplace_back(screen);
    if (pointer.PickBehindCover(glm::vec2(screen)) == &item.Object()) sight.reaching.emplace_back(screen);
  }
  return sight;
}

std::vector<ItemSight::Seen> ItemSight::Look(engine::Runtime& runtime) {
  const std::optional<View> view = ViewNow(runtime);
  if (!view) return {};
  // On the first look view_ is empty and so differs. The bodies are cleared too, because their
  // rectangles were projected with the old view.
  if (view != view_) {
    view_ = view;
    bodies_.clear();
    sights_.clear();
  }
  const std::vector<ScreenRect> changed = TrackBodies(runtime, *view->casting);
  std::erase_if(sights_, [&](const auto& entry) {
    return std::any_of(entry.second.cast.begin(), entry.second.cast.end(), [&](glm::vec2 p) {
      return std::any_of(changed.begin(), changed.end(), [&](const ScreenRect& r) { return r.Contains(p); });
    });
  });
  auto& pointer = runtime.Module<engine::PointerInput>();
  std::vector<Seen> seen;
  for (ItemTouch* item : ItemController::Instance(runtime).itemArray) {
    if (!item->CanTouch || !item->Object().ActiveInHierarchy()) continue;
    auto sight = sights_.find(item);
    // The scale is not part of Body, so a changed initScale is caught here.
    if (sight == sights_.end() || sight->second.scale != item->initScale)
      sight = sights_.insert_or_assign(item, SightOf(runtime, *view->projecting, *item)).first;
    for (glm::vec2 at : sight->second.reaching)
      if (!pointer.Covered(at)) {
        seen.push_back({item, at});
        break;
      }
  }
  return seen;
}

}  // namespace brimlo
