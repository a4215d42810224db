/*
 * Runs the game in a hidden window and plays it from outside. The constructor stores a player
 * record in a temporary folder, opens the window and installs the game; after that the game
 * advances only as the methods run frames. Presses and taps go in through the pointer module, and
 * Until lets the game react to them. Drawing is skipped except inside Shoot, which reads back the
 * pixels of one drawn frame. Check Open() first, since running a frame dereferences the window
 * unchecked.
 */
#include "tools/screenshots/shooting_session.h"

#include <stdlib.h>

#include <string>

#include "engine/input/pointer_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/json_record.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "game/ads/inhouse/cross_promo_settings.h"
#include "game/ads/network/ad_network_settings.h"
#include "game/autoplay/screen_reading.h"
#include "game/content/looks.h"
#include "game/core/constants.h"
#include "game/game_setup.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/item_controller.h"
#include "game/gameplay/item_touch.h"
#include "game/services/remote_config/remote_config_source.h"
#include "game/ui/setting_panel.h"
#include "render/png_file.h"
#include "render/renderer.h"
#include "ui/ui_input.h"

namespace brimlo::screenshots {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// mkdtemp replaces the X's in place and creates the folder, so the pattern has to be a writable
// string. An empty path tells the constructor that this failed.
std::filesystem::path MakeDataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "brimlo-shots-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

// The built-in balancing values and the settings given, on that folder.
std::shared_ptr<engine::PlatformServices> Platform(const std::filesystem::path& folder,
                                                   std::string_view text) {
  engine::Settings settings;
  RemoteConfigSource::DeclareSettings(settings);
  SettingPanel::DeclareSettings(settings);
  AdNetworkSettings::DeclareSettings(settings);
  CrossPromoSettings::DeclareSettings(settings);
  // A refused text is logged but does not end the session.
  if (const std::string refused = settings.LoadText(text, "the screenshots' settings"); !refused.empty())
    engine::log::Error("The screenshots' settings are refused: {}", refused);
  settings.SetOverride(RemoteConfigSource::kLocationSetting, "");
  return std::make_shared<engine::PlatformServices>(folder, std::move(settings));
}

}  // namespace

// Both early returns leave window_ null, which is what Open() reports.
ShootingSession::ShootingSession(glm::ivec2 size, const PlayerData& record, std::filesystem::path outFolder,
                                 std::string_view settings)
    : dataFolder_(MakeDataFolder()), outFolder_(std::move(outFolder)) {
  if (dataFolder_.empty()) {
    engine::log::Error("Cannot make a temporary data folder");
    return;
  }
  auto platform = Platform(dataFolder_, settings);
  // Stored before the game is installed, so that the game starts as this player.
  platform->Prefs().SetString(Constants::PP_PLAYER_DATA, engine::json::WriteRecord(record));
  runtime_.SetPlatform(platform);
  // An afternoon of an ordinary day: the daily offers and the free coins stand as a new day has them.
  runtime_.SetClock(std::make_shared<engine::ManualClock>(engine::DateTime::FromCivil(2026, 6, 10, 14)));
  runtime_.Seed(1);
  engine::WindowBackend::Options look;
  look.width = size.x;
  look.height = size.y;
  look.hidden = true;
  look.resizable = false;
  // Without vsync the frames need not wait for the display.
  look.vsync = false;
  window_ = engine::WindowBackend::Open(runtime_, look);
  if (!window_) return;
  // Only the shots are drawn; the frames that reach them run undrawn.
  window_->GetRenderer().SetSkipping(true);
  InstallLooks(runtime_);
  InstallGame(runtime_);
}

// The game quits while its window and data folder still exist. The error_code overload keeps a
// failed removal from throwing out of the destructor.
ShootingSession::~ShootingSession() {
  runtime_.Quit();
  window_.reset();
  std::error_code ignored;
  if (!dataFolder_.empty()) std::filesystem::remove_all(dataFolder_, ignored);
}

void ShootingSession::Frame() {
  window_->PumpEvents();
  runtime_.Frame(kFrame);
  window_->Present();
}

void ShootingSession::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

// The condition is checked before each frame and again after the loop, so one that already holds
// costs no frame, and one that comes true in the last frame still counts. It has to bear being
// called twice in a row. The default limit of 1800 frames is 30 s of game time.
bool ShootingSession::Until(std::string_view what, const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames && !condition(); ++i) Frame();
  if (condition()) return true;
  engine::log::Error("Gave up waiting for {}", what);
  return false;
}

bool ShootingSession::Shows(std::string_view object) const {
  const engine::SceneObject* found = runtime_.FindObject(object);
  return found && found->ActiveInHierarchy();
}

bool ShootingSession::Press(std::string_view screen, std::string_view button) {
  engine::Button* pressed = Shows(screen) ? ScreenReading::ShownButton(runtime_, screen, button) : nullptr;
  const auto* rect = pressed ? pressed->Object().GetComponent<engine::UiRect>() : nullptr;
  const glm::vec2 at = rect ? rect->Rect().Centre() : glm::vec2(0.0f);
  // The topmost test is by identity: if the UI finds another button at that point, the press is
  // refused. The placeholder point for a missing rect is not looked up, because !rect decides
  // first.
  if (!rect || runtime_.Module<engine::UiInput>().ButtonAt(at) != pressed) {
    engine::log::Error("Cannot press {} on {}", button, screen);
    return false;
  }
  auto& pointer = runtime_.Module<engine::PointerInput>();
  pointer.InjectPress(at);
  // The press gets a frame of its own, so the game sees the button held before it is let go.
  Frame();
  pointer.InjectRelease(at);
  Frame();
  return true;
}

bool ShootingSession::Tap(ItemTouch& item) {
  const GameplayController& gameplay = GameplayController::Instance(runtime_);
  const glm::vec2 at(gameplay.mainCamera->WorldToScreenPoint(item.GetTransform().Position()));
  auto& pointer = runtime_.Module<engine::PointerInput>();
  pointer.InjectPress(at);
  // Unlike in Press, both events go into the same frame.
  pointer.InjectRelease(at);
  Frame();
  // A tap can also end the level, so EndGame ends the wait too.
  return Until("the tray to take taps again", [&] { return gameplay.CanTouch || gameplay.EndGame; });
}

bool ShootingSession::Reachable(const ItemTouch& item) {
  const engine::Camera& camera = *GameplayController::Instance(runtime_).mainCamera;
  // The ray passes through the same screen point that Tap uses, so the answer fits what a tap
  // would meet.
  const engine::Ray ray =
      camera.ScreenPointToRay(glm::vec2(camera.WorldToScreenPoint(item.GetTransform().Position())));
  const auto hit = runtime_.Module<engine::PhysicsWorld>().Raycast(
      ray.origin, ray.direction, 1000.0f, runtime_.Module<engine::PointerInput>().PickMask());
  // The collider hit must belong to this very item; another item of the same kind in front does
  // not count.
  return item.CanTouch && hit && &hit->collider->Object() == &item.Object();
}

ItemTouch* ShootingSession::ReachableItem(int kind) {
  // The first match in array order wins; callers have to expect null when every candidate is
  // covered or untouchable.
  for (ItemTouch* item : ItemController::Instance(runtime_).itemArray)
    if ((kind < 0 || item->ID == kind) && Reachable(*item)) return item;
  return nullptr;
}

bool ShootingSession::Shoot(std::string_view name) {
  engine::Renderer& renderer = window_->GetRenderer();
  window_->PumpEvents();
  // Drawing is on for this one frame and off again even if the file cannot be written. The game
  // also moves on by 1/60 s here, so the picture shows the state one frame after the caller's last
  // check.
  renderer.SetSkipping(false);
  runtime_.Frame(kFrame);
  const bool written = engine::WritePng(outFolder_ / (std::string(name) + ".png"), renderer.ReadPixels());
  renderer.SetSkipping(true);
  window_->Present();
  if (written) engine::log::Info("Wrote {}.png", name);
  return written;
}

}  // namespace brimlo::screenshots
