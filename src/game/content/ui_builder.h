#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/color.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_element_making.h"
#include "engine/ui/ui_rect.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace brimlo::ui {

// Where an element goes in its parent, in canvas units of the 1080 × 1920 reference screen.
using Place = engine::UiPlace;

// A point of the parent (anchors = pivot = at) with an element of that size placed there.
Place At(glm::vec2 at, glm::vec2 size, glm::vec2 offset = glm::vec2(0.0f));
// The whole parent.
Place Fill();

// A root canvas fitted to the screen from the 1080 × 1920 reference, matching width and height
// halfway so that tall and wide phones both keep the layout.
engine::Canvas& MakeCanvas(engine::Runtime& runtime, std::string name, int sortingOrder = 0);
engine::UiRect& MakeRect(engine::Runtime& runtime, std::string name, engine::SceneObject& parent,
                         const Place& place);
engine::Image& MakeImage(engine::Runtime& runtime, std::string name, engine::SceneObject& parent,
                         const Place& place, std::string sprite, engine::Color color = {});
engine::TextLabel& MakeLabel(engine::Runtime& runtime, std::string name, engine::SceneObject& parent,
                             const Place& place, std::string text, float fontSize, engine::Color color = {});
// An image that catches the pointer, with a button on it and its caption (if any) centred on it.
engine::Button& MakeButton(engine::Runtime& runtime, std::string name, engine::SceneObject& parent,
                           const Place& place, std::string sprite, engine::Color color,
                           std::string caption = {}, float fontSize = 56);

}  // namespace brimlo::ui
