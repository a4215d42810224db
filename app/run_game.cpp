/*
 * Runs the game from parsed options to an exit code, and supplies the folder, lock and settings
 * steps that the prefs and reminders commands share. RunGame claims the data folder, opens the
 * platform services, opens a window if one is wanted, installs the game and its optional helpers,
 * then hands control to a window or headless loop. Once the loop returns, it checks that the
 * preferences were saved and writes the report. The order matters: later steps use what earlier
 * ones set up.
 */
#include "app/run_game.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>
#include <fstream>

#include "app/antialiasing_setting.h"
#include "app/level_starter.h"
#include "audio/audio.h"
#include "engine/platform/built_in_resources.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "engine/scene/application.h"
#include "game/ads/inhouse/cross_promo_settings.h"
#include "game/ads/network/ad_network_settings.h"
#include "game/autoplay/auto_player.h"
#include "game/content/looks.h"
#include "game/game_setup.h"
#include "game/services/remote_config/remote_config_source.h"
#include "game/ui/setting_panel.h"
#include "platform/data_folder.h"
#include "platform/desktop_reminder_timers.h"
#include "platform/frame_log.h"
#include "platform/headless_loop.h"
#include "platform/quit_signals.h"
#include "platform/window_backend.h"
#include "platform/window_loop.h"

namespace brimlo::app {
namespace {

// The report goes to stdout first, so it is still to be had when the file cannot be written.
bool WriteReport(const std::string& report, const std::optional<std::string>& file) {
  fmt::print("{}\n", report);
  if (!file) return true;
  std::ofstream out(*file, std::ios::trunc);
  out << report << '\n';
  if (out) return true;
  fmt::print(stderr, "Cannot write the report to {}\n", *file);
  return false;
}

// Whatever the store could not write is lost when the process ends; the exit code says so.
bool EverythingSaved(const engine::PlatformServices& platform) {
  const auto& unsaved = platform.Prefs().UnsavedKeys();
  if (unsaved.empty()) return true;
  engine::log::Error("Progress was not saved: {} preference(s) did not reach {} ({})", unsaved.size(),
                     platform.PrefsFile().string(), fmt::join(unsaved, ", "));
  return false;
}

}  // namespace

std::optional<std::filesystem::path> DataFolderOf(const Options& options) {
  std::optional<std::filesystem::path> requested;
  if (options.dataDir) requested = *options.dataDir;
  engine::DataFolderResult folder = engine::ResolveDataFolder(requested);
  if (!folder.path) fmt::print(stderr, "{}\n", folder.error);
  return folder.path;
}

bool ClaimDataFolder(const std::filesystem::path& folder, std::optional<engine::DataFolderLock>& lock) {
  lock = engine::DataFolderLock::Take(folder);
  // Only HeldElsewhere refuses the folder; any other state lets the caller go on.
  if (lock->GetState() != engine::DataFolderLock::State::HeldElsewhere) return true;
  fmt::print(stderr, "{}\n", engine::DataFolderLock::HeldElsewhereMessage(folder));
  return false;
}

std::shared_ptr<engine::PlatformServices> OpenPlatform(const Options& options,
                                                       const std::filesystem::path& folder) {
  // The order is defaults, then the settings file, then the command line's overrides. Each part of
  // the program declares its own settings here, so a new group of settings needs its call before
  // the file is loaded.
  engine::Settings settings;
  RemoteConfigSource::DeclareSettings(settings);
  SettingPanel::DeclareSettings(settings);
  AdNetworkSettings::DeclareSettings(settings);
  CrossPromoSettings::DeclareSettings(settings);
  DeclareAntialiasing(settings);
  if (options.settingsFile && !settings.LoadFile(*options.settingsFile, true)) return nullptr;
  if (options.remoteConfig) settings.SetOverride(RemoteConfigSource::kLocationSetting, *options.remoteConfig);
  // --offline touches two settings, since the remote configuration and the cross promotion are
  // switched separately. The parser refuses it together with --remote-config, so the two overrides
  // of the location do not compete.
  if (options.offline) {
    settings.SetOverride(RemoteConfigSource::kLocationSetting, "");
    settings.SetOverride(CrossPromoSettings::kOffline, true);
  }
  return std::make_shared<engine::PlatformServices>(folder, std::move(settings));
}

int RunGame(const Options& options) {
  const auto folder = DataFolderOf(options);
  // Declared before the platform and the runtime, and therefore destroyed after them: the folder
  // stays claimed until everything that uses it is gone.
  std::optional<engine::DataFolderLock> lock;
  if (!folder || !ClaimDataFolder(*folder, lock)) return 1;
  auto platform = OpenPlatform(options, *folder);
  if (!platform) return 1;
  platform->Notifications().HandOverToDesktop(std::make_unique<engine::DesktopReminderTimers>(
      engine::DesktopReminderTimers::UnitPrefixFor(*folder), engine::BuiltInResourceFolder()));
  engine::InstallQuitSignals();
  engine::Application runtime;
  runtime.SetPlatform(platform);
  // Seeding comes before InstallGame so that random draws made while the game is set up already
  // follow the seed.
  if (options.seed) runtime.Seed(*options.seed);
  // The window comes first: the scenes lay themselves out on its screen.
  std::unique_ptr<engine::WindowBackend> window;
  // The window pointer stays null in a headless run and also when Open gives none. It later picks
  // the loop, so a failed window without a screenshot leads to a headless run, not to an error.
  if (!options.headless) {
    engine::WindowBackend::Options look;
    look.width = options.windowWidth;
    look.height = options.windowHeight;
    look.gles = options.gles;
    // A screenshot is drawn as fast as the machine can, its edges left unsmoothed: quicker, and the
    // same picture on every driver. A player's window smooths them as the settings choose.
    look.vsync = !options.screenshot;
    look.smoothing =
        options.screenshot ? engine::EdgeSmoothing::Off : AntialiasingChoice(platform->GetSettings());
    window = engine::WindowBackend::Open(runtime, look);
    if (window) InstallLooks(runtime);
    // A player at the window hears the game; a screenshot run stays silent.
    if (window && !options.screenshot) runtime.Module<engine::Audio>().OpenDevice();
  }
  if (options.screenshot && !window) {
    engine::log::Error("No screenshot: there is no window to draw in");
    return 1;
  }
  InstallGame(runtime);
  AutoPlayer* player = nullptr;
  if (options.autoplay) {
    player = &runtime.CreateObject("AutoPlayer").AddComponent<AutoPlayer>();
    player->levelsToPlay = *options.autoplay;
    // The careless play takes the run's seed, or 0 without one.
    if (options.chaos) player->PlayCarelessly(options.seed.value_or(0));
  }
  // The component may be created at once, because its Update waits for the gameplay scene and the
  // player record before it acts.
  if (options.startLevel)
    runtime.CreateObject("LevelStarter").AddComponent<LevelStarter>().level = *options.startLevel;
  // Taken after the setup, so the wall time handed to the report leaves out opening the window and
  // installing the game.
  const auto started = std::chrono::steady_clock::now();
  int64_t frames = 0;
  bool screenshotWritten = false;
  std::optional<engine::FrameLog> frameLog;
  if (options.frameStats) frameLog.emplace(*options.frameStats);
  // The loops take a plain pointer, null when no statistics were asked for; frameLog owns the log
  // and outlives both loops.
  engine::FrameLog* frameLogOrNone = frameLog ? &*frameLog : nullptr;
  if (window) {
    // A screenshot shows the moment its frame count names, whatever the machine's speed.
    engine::WindowLoop loop{options.frames, options.screenshot, options.screenshot.has_value(),
                            frameLogOrNone};
    frames = loop.Run(runtime, *window, &screenshotWritten);
  } else {
    // A run that only waits for its player to quit keeps to the frame-rate cap.
    engine::HeadlessLoop loop{options.frames, !options.frames && !options.autoplay, frameLogOrNone};
    frames = loop.Run(runtime);
  }
  engine::log::Info("Ran {} frames", frames);
  bool succeeded = EverythingSaved(*platform);
  if (options.screenshot) {
    if (!screenshotWritten) return 1;
    engine::log::Info("Wrote the last frame to {}", *options.screenshot);
  }
  if (player) {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // WriteReport stands left of the && so that the report is written even when saving has already
    // failed; the other way round it would be skipped.
    succeeded = WriteReport(player->Report(wall).dump(2), options.reportFile) && succeeded;
    // Broken rules fail the run even if the levels were played and everything was saved, so a
    // script can go by the exit code alone.
    if (player->FoundBroken()) {
      engine::log::Error("The careless player found the game's rules broken; see the report's chaos section");
      succeeded = false;
    }
  }
  return succeeded ? 0 : 1;
}

}  // namespace brimlo::app
