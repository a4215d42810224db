/*
 * Defines the prefabs for the flying reward icons and the merge burst, each a name plus a function
 * that fits out an empty object. An accessor builds its prefab on the first call and returns that
 * same one afterwards, so the addresses the head-up display stores in the gameplay controller stay
 * valid during play.
 */
#include "game/content/effect_templates.h"

#include "engine/scene/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_effect.h"
#include "engine/ui/ui_rect.h"
#include "game/gameplay/flying_item.h"
#include "game/tools/auto_despawn_particle.h"

namespace brimlo::EffectTemplates {
namespace {

// Flying icons are elements of the head-up display and move in screen pixels.
engine::Prefab FlyingIcon(const char* name, const char* sprite, engine::Color color) {
  // The lambda keeps the two `const char*` values, not copies of their text, so pass string
  // literals or other text that outlives the prefab.
  return {name, [name, sprite, color](engine::SceneObject& object) {
            object.AddComponent<engine::UiRect>().SetSizeDelta({80, 80});
            engine::SceneObject& icon = object.GetRuntime().CreateObject(std::string(name) + "Icon", &object);
            icon.AddComponent<engine::UiRect>().SetSizeDelta({80, 80});
            auto& image = icon.AddComponent<engine::Image>();
            image.sprite = sprite;
            image.color = color;
            // The icon takes no part in pointer hits, so one in flight does not catch a tap meant
            // for a button under it.
            image.raycastTarget = false;
            auto& flying = object.AddComponent<FlyingItem>();
            flying.icon = icon.GetRef();
            flying.rangeDropX = 120;
            flying.rangeDropY = 160;
            flying.speedDrop = 4;
            flying.speedMove = 2600;
          }};
}

}  // namespace

const engine::Prefab& FlyStar() {
  static const engine::Prefab prefab = FlyingIcon("FlyStar", "star", {1.0f, 0.84f, 0.25f, 1.0f});
  return prefab;
}

const engine::Prefab& FlyTime() {
  static const engine::Prefab prefab = FlyingIcon("FlyTime", "clock", {1, 1, 1, 1});
  return prefab;
}

const engine::Prefab& Merge() {
  static const engine::Prefab prefab{"FxMerge", [](engine::SceneObject& object) {
                                       object.AddComponent<engine::ParticleEffect>().duration = 0.6;
                                       object.AddComponent<Torvik::Tools::AutoDespawnParticle>();
                                     }};
  return prefab;
}

}  // namespace brimlo::EffectTemplates
