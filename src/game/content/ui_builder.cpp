/*
 * Makes the interface elements the panels are put together from, each in one call. Every helper
 * creates a rect under the parent, adds its component to that same object and returns the
 * component, so a caller can go on to set it up or reach the object through it. MakeButton builds
 * on MakeImage and MakeLabel, so a change to either shows in buttons too.
 */
#include "game/content/ui_builder.h"

#include "engine/scene/runtime.h"

namespace brimlo::ui {

// The same point serves the parent and the element: At({1, 1}, size) lays the element's own (1, 1)
// corner on the parent's.
Place At(glm::vec2 at, glm::vec2 size, glm::vec2 offset) {
  return {at, at, at, offset, size};
}

// Anchored to opposite corners with no extra size, so it follows the parent when that is resized.
Place Fill() {
  return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
}

engine::Canvas& MakeCanvas(engine::Runtime& runtime, std::string name, int sortingOrder) {
  auto& canvas = engine::CreateCanvas(runtime, std::move(name), 0.5f);
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

engine::UiRect& MakeRect(engine::Runtime& runtime, std::string name, engine::SceneObject& parent,
                         const Place& place) {
  return engine::CreateRect(runtime, std::move(name), parent, place);
}

engine::Image& MakeImage(engine::Runtime& runtime, std::string name, engine::SceneObject& parent,
                         const Place& place, std::string sprite, engine::Color color) {
  auto& image = MakeRect(runtime, std::move(name), parent, place).Object().AddComponent<engine::Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  return image;
}

engine::TextLabel& MakeLabel(engine::Runtime& runtime, std::string name, engine::SceneObject& parent,
                             const Place& place, std::string text, float fontSize, engine::Color color) {
  auto& label = MakeRect(runtime, std::move(name), parent, place).Object().AddComponent<engine::TextLabel>();
  label.SetText(std::move(text));
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

engine::Button& MakeButton(engine::Runtime& runtime, std::string name, engine::SceneObject& parent,
                           const Place& place, std::string sprite, engine::Color color, std::string caption,
                           float fontSize) {
  // The name is copied, not moved, because the caption's name is made from it afterwards.
  engine::Image& image = MakeImage(runtime, name, parent, place, std::move(sprite), color);
  // No caption means no child label, and `fontSize` then has no effect.
  if (!caption.empty())
    MakeLabel(runtime, name + "Caption", image.Object(), Fill(), std::move(caption), fontSize);
  // On the image's own object, since the image is what catches the pointer.
  return image.Object().AddComponent<engine::Button>();
}

}  // namespace brimlo::ui
