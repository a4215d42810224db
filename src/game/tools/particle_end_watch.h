#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/particle_effect.h"

namespace Torvik::Tools {

// Watches the particle effect of its object and, each frame once the effect's particles are gone,
// hands the object (or, with `isGotParrent`, its parent) to Finished. The base of the two
// auto-return components for particle effects.
class ParticleEndWatch : public engine::Component {
 public:
  bool isGotParrent = false;

 protected:
  void Start() override;
  void Update() override;
  virtual void Finished(engine::SceneObject& target) = 0;

 private:
  engine::Ref<engine::ParticleEffect> ps;
};

}  // namespace Torvik::Tools
