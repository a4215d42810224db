#include "game/content/effect_templates.h"

#include "engine/scene/runtime.h"
#include "engine/ui/particle_effect.h"
#include "game/gameplay/flying_item.h"
#include "game/tools/auto_despawn_particle.h"

namespace brimlo::EffectTemplates {
namespace {

// Flying icons move in screen pixels, as the head-up display does.
engine::Prefab FlyingIcon(const char* name) {
  return {name, [name](engine::SceneObject& object) {
            engine::SceneObject& icon =
                engine::Runtime::Current()->CreateObject(std::string(name) + "Icon", &object);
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
  static const engine::Prefab prefab = FlyingIcon("FlyStar");
  return prefab;
}

const engine::Prefab& FlyTime() {
  static const engine::Prefab prefab = FlyingIcon("FlyTime");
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
