#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/application.h"
#include "game/core/player_data.h"
#include "platform/window_backend.h"

namespace brimlo {
class ItemTouch;
}

namespace brimlo::screenshots {

// One run of the game in a hidden window, on a data folder of its own that starts with the given
// player record, a fixed seed, a fixed date and the built-in balancing values, with the default
// settings but for those of `settings` (the text of a settings file). It is driven as a player
// drives it: presses on buttons and taps on items through the pointer, in frames of 1/60 s.
class ShootingSession {
 public:
  ShootingSession(glm::ivec2 size, const PlayerData& record, std::filesystem::path outFolder,
                  std::string_view settings = "{}");
  ~ShootingSession();
  ShootingSession(const ShootingSession&) = delete;
  ShootingSession& operator=(const ShootingSession&) = delete;

  // Whether the window opened; nothing else works without it.
  bool Open() const { return window_ != nullptr; }
  engine::Application& Runtime() { return runtime_; }

  void Frames(int count);
  // Runs frames until the condition holds; false, with a log line naming `what`, if it did not
  // within maxFrames.
  bool Until(std::string_view what, const std::function<bool()>& condition, int maxFrames = 60 * 30);
  // Whether the object of that name shows (is active with all its parents).
  bool Shows(std::string_view object) const;
  // Presses the button of that name under the showing object `screen`, at its centre, and
  // releases it in the next frame; false, logged, when it cannot be pressed there.
  bool Press(std::string_view screen, std::string_view button);
  // Taps the item at its point on the screen, then runs frames until the tray takes taps again.
  bool Tap(ItemTouch& item);
  // Whether a tap at the item's point on the screen reaches it: it can be touched and nothing
  // lies in front of it.
  bool Reachable(const ItemTouch& item);
  // A box item of that kind (any kind for -1) that a tap reaches.
  ItemTouch* ReachableItem(int kind);
  // Draws one more frame and writes it as `name`.png into the out folder.
  bool Shoot(std::string_view name);

 private:
  void Frame();

  std::filesystem::path dataFolder_;
  std::filesystem::path outFolder_;
  engine::Application runtime_;
  std::unique_ptr<engine::WindowBackend> window_;
};

}  // namespace brimlo::screenshots
