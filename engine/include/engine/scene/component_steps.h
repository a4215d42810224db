#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/scene/component.h"

namespace engine {

// Reads from a component type which of the per-step hooks it replaces, so that the frame loop can
// leave out the steps in which it would only run the empty hooks of Component. Looked up from a
// class derived from T, the hooks are reachable even where T keeps its overrides protected; a hook
// that stays Component's own has the type of a member of Component, an override the type of a
// member of the class that declared it. A hook that cannot be told apart (private or overloaded)
// counts as replaced: a step called for nothing costs a little time, a step left out would silently
// lose the component's work.
template <class T>
struct ComponentStepProbe : T {
  using Hook = void (Component::*)();
  static constexpr bool kKeepsFixedUpdate = requires {
    requires std::is_same_v<decltype(&ComponentStepProbe::FixedUpdate), Hook>;
  };
  static constexpr bool kKeepsUpdate = requires {
    requires std::is_same_v<decltype(&ComponentStepProbe::Update), Hook>;
  };
  static constexpr bool kKeepsLateUpdate = requires {
    requires std::is_same_v<decltype(&ComponentStepProbe::LateUpdate), Hook>;
  };

  static constexpr uint8_t IdleSteps() {
    return static_cast<uint8_t>((kKeepsFixedUpdate ? Component::kFixedUpdateStep : 0) |
                                (kKeepsUpdate ? Component::kUpdateStep : 0) |
                                (kKeepsLateUpdate ? Component::kLateUpdateStep : 0));
  }
};

// The steps that the frame loop skips for components of type T. A final class cannot be looked
// into this way; its components are called in every step.
template <class T>
constexpr uint8_t IdleStepsOf() {
  if constexpr (std::is_final_v<T>)
    return 0;
  else
    return ComponentStepProbe<T>::IdleSteps();
}

}  // namespace engine
