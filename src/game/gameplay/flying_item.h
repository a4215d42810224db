#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
struct Prefab;
}

namespace brimlo {

// A small reward icon (a star, a coin, the time icon) that hops sideways along a curve and then
// flies straight to its target, where the caller's action runs and the icon goes back to the pool.
class FlyingItem : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> icon;  // the visual that moves
  float rangeDropX = 0;
  float rangeDropY = 0;
  float speedDrop = 0;
  float speedMove = 0;

  // Takes an icon of `flyTemplate` from the pool at the anchor and flies it to `target`. Without a
  // template or an anchor nothing flies and the callback runs at once, so what it counts is counted.
  static void Init(engine::Runtime& runtime, const engine::Prefab* flyTemplate, engine::SceneObject* parent,
                   const glm::vec3& target, std::function<void()> callback);
  // The same from a world point, the icon under the menu's holder of flying icons.
  static void Init(engine::Runtime& runtime, const engine::Prefab* flyTemplate, const glm::vec3& parent,
                   const glm::vec3& target, std::function<void()> callback);
  // Flies this very object, not one from the pool.
  void Spawn(const glm::vec3& target, std::function<void()> callback);

  static glm::vec3 CalculateQuadraticBezierPoint(float t, const glm::vec3& p0, const glm::vec3& p1,
                                                 const glm::vec3& p2);

 private:
  engine::Routine ISpawn(glm::vec3 target, std::function<void()> callback);
  engine::Routine IDrop();
  engine::Transform& IconTransform() const;
  // Takes an instance from the runtime's pool at `at` under `holder`, or runs the callback at once.
  static void Launch(engine::Runtime& runtime, const engine::Prefab* flyTemplate, engine::SceneObject* holder,
                     const glm::vec3& at, const glm::vec3& target, std::function<void()> callback);
};

}  // namespace brimlo
