#pragma once
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace brimlo::testing {

// Where an element goes in its parent (see UiRect).
struct RectPlace {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 position{0.0f};
  glm::vec2 size{100.0f};
};

// A root canvas fitted as the game fits its own: reference 1080 × 1920, matching by `match`.
inline engine::Canvas& MakeCanvas(engine::Runtime& runtime, std::string name = "Canvas", float match = 0) {
  engine::SceneObject& object = runtime.CreateObject(std::move(name));
  object.AddComponent<engine::CanvasScaler>().matchWidthOrHeight = match;
  return object.AddComponent<engine::Canvas>();
}

inline engine::UiRect& MakeRect(engine::Runtime& runtime, std::string name, engine::SceneObject& parent,
                                const RectPlace& place = {}) {
  engine::SceneObject& object = runtime.CreateObject(std::move(name), &parent);
  auto& rect = object.AddComponent<engine::UiRect>();
  rect.SetAnchors(place.anchorMin, place.anchorMax);
  rect.SetPivot(place.pivot);
  rect.SetSizeDelta(place.size);
  rect.SetAnchoredPosition(place.position);
  return rect;
}

// A rect with an image that catches the pointer and a button on it.
inline engine::Button& MakeButton(engine::Runtime& runtime, std::string name, engine::SceneObject& parent,
                                  const RectPlace& place = {}) {
  engine::SceneObject& object = MakeRect(runtime, std::move(name), parent, place).Object();
  object.AddComponent<engine::Image>();
  return object.AddComponent<engine::Button>();
}

}  // namespace brimlo::testing
