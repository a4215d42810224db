#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Runtime;
class SceneObject;
class TextLabel;
}  // namespace engine

// What the built-in player reads off the screen: objects by name, the buttons it could press now and
// the numbers the labels show.
namespace brimlo::ScreenReading {

// The first object of that name under root, at any depth; null when there is none.
engine::SceneObject* FindInChildren(engine::SceneObject& root, std::string_view name);
// The button of that name under the active object `screen` (a panel or the menu), if it can be
// pressed now; null otherwise.
engine::Button* ShownButton(const engine::Runtime& runtime, std::string_view screen, std::string_view button);
// Where a button sits, as "Screen/button": the screen is its top object on its canvas.
std::string PlaceOf(const engine::Button& button);
// Whether the object of that name under the active object `screen` shows.
bool Shown(const engine::Runtime& runtime, std::string_view screen, std::string_view object);
// The whole number a label shows, its digit grouping and signs aside ("+25", "1,234"); none when the
// label shows no digits.
std::optional<int> NumberShown(const engine::TextLabel& label);

}  // namespace brimlo::ScreenReading
