#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/color.h"

namespace engine {
class Button;
class Runtime;
class SceneObject;
class UiRect;
}  // namespace engine

namespace brimlo::PanelFrame {

// The look the pop-up panels share, in canvas units of the 1080 × 1920 reference screen.
inline constexpr engine::Color kWindow{0.13f, 0.18f, 0.36f, 1.0f};
inline constexpr engine::Color kInk{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kGold{1.0f, 0.84f, 0.25f, 1.0f};
inline constexpr engine::Color kGo{0.24f, 0.72f, 0.33f, 1.0f};
inline constexpr engine::Color kOffer{0.98f, 0.6f, 0.15f, 1.0f};
inline constexpr engine::Color kQuiet{0.42f, 0.46f, 0.58f, 1.0f};
inline constexpr float kTitleSize = 84;
inline constexpr float kTextSize = 56;
inline constexpr float kCaptionSize = 60;
// Buttons are at least this tall: about 48 dp on a phone.
inline constexpr float kButtonHeight = 170;

// A panel's own object, hidden, covering the whole canvas with a dimmed backdrop that keeps taps
// from what lies behind; it carries the shared opening and closing animations. Add the panel's
// component to it once its content is built.
engine::SceneObject& MakeRoot(engine::Runtime& runtime, engine::SceneObject& canvas, std::string name,
                              float backdropAlpha = 0.6f);
// The window in the middle of a panel, with its title at the top (none when empty).
engine::UiRect& MakeWindow(engine::Runtime& runtime, engine::SceneObject& root, glm::vec2 size,
                           std::string title);

// The close button in the window's top right corner.
engine::Button& MakeCloseButton(engine::Runtime& runtime, engine::SceneObject& window);

}  // namespace brimlo::PanelFrame
