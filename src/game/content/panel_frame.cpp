/*
 * Builds the frame the pop-up panels share. MakeRoot comes first and gives the hidden backdrop,
 * MakeWindow centres a window on it, and MakeCloseButton hangs in that window. Callers then add
 * their content and the panel's component.
 */
#include "game/content/panel_frame.h"

#include "engine/scene/runtime.h"
#include "engine/ui/animation_player.h"
#include "game/content/ui_builder.h"
#include "game/ui/panel_animations.h"

namespace brimlo::PanelFrame {

engine::SceneObject& MakeRoot(engine::Runtime& runtime, engine::SceneObject& canvas, std::string name,
                              float backdropAlpha) {
  engine::SceneObject& root =
      ui::MakeImage(runtime, std::move(name), canvas, ui::Fill(), "white", {0.0f, 0.0f, 0.0f, backdropAlpha})
          .Object();
  // Hidden before anything under it wakes: the content fills itself when the panel first shows.
  root.SetActive(false);
  // Added while the root is hidden, so the animations are set up before the panel first shows.
  UsePanelAnimations(root.AddComponent<engine::AnimationPlayer>());
  return root;
}

engine::UiRect& MakeWindow(engine::Runtime& runtime, engine::SceneObject& root, glm::vec2 size,
                           std::string title) {
  engine::Image& window =
      ui::MakeImage(runtime, "Window", root, ui::At({0.5f, 0.5f}, size), "panel", kWindow);
  // The title leaves 40 units free on each side: in a window 960 wide it is 880. BuildSettingPanel
  // finds it by this name.
  if (!title.empty())
    ui::MakeLabel(runtime, "Title", window.Object(), ui::At({0.5f, 0.0f}, {size.x - 80, 120}, {0, 40}),
                  std::move(title), kTitleSize, kGold);
  return *window.Layout();
}

engine::Button& MakeCloseButton(engine::Runtime& runtime, engine::SceneObject& window) {
  return ui::MakeButton(runtime, "btnClose", window, ui::At({1, 0}, {150, 150}, {-20, 20}), "close", kInk);
}

}  // namespace brimlo::PanelFrame
