#include "app/run_game.h"

#include <fmt/format.h>

#include <chrono>
#include <fstream>

#include "engine/platform/data_folder.h"
#include "engine/platform/headless_loop.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/quit_signals.h"
#include "engine/scene/runtime.h"
#include "game/autoplay/auto_player.h"
#include "game/game_setup.h"
#include "game/services/remote_config/remote_config_source.h"

namespace brimlo::app {
namespace {

bool WriteReport(const std::string& report, const std::optional<std::string>& file) {
  fmt::print("{}\n", report);
  if (!file) return true;
  std::ofstream out(*file, std::ios::trunc);
  out << report << '\n';
  if (out) return true;
  fmt::print(stderr, "Cannot write the report to {}\n", *file);
  return false;
}

}  // namespace

std::shared_ptr<engine::PlatformServices> OpenPlatform(const Options& options) {
  std::optional<std::filesystem::path> requested;
  if (options.dataDir) requested = *options.dataDir;
  engine::DataFolderResult folder = engine::ResolveDataFolder(requested);
  if (!folder.path) {
    fmt::print(stderr, "{}\n", folder.error);
    return nullptr;
  }
  engine::Settings settings;
  RemoteConfigSource::DeclareSettings(settings);
  if (options.settingsFile && !settings.LoadFile(*options.settingsFile, true)) return nullptr;
  if (options.remoteConfig) settings.SetOverride(RemoteConfigSource::kLocationSetting, *options.remoteConfig);
  if (options.offline) settings.SetOverride(RemoteConfigSource::kLocationSetting, "");
  return std::make_shared<engine::PlatformServices>(*folder.path, std::move(settings));
}

int RunGame(const Options& options) {
  auto platform = OpenPlatform(options);
  if (!platform) return 1;
  if (!options.headless) engine::log::Info("This build has no window yet; playing headless");
  engine::InstallQuitSignals();
  engine::Runtime runtime;
  runtime.SetPlatform(platform);
  if (options.seed) runtime.Seed(*options.seed);
  InstallGame(runtime);
  AutoPlayer* player = nullptr;
  if (options.autoplay) {
    player = &runtime.CreateObject("AutoPlayer").AddComponent<AutoPlayer>();
    player->levelsToPlay = *options.autoplay;
  }
  const auto started = std::chrono::steady_clock::now();
  // A run that only waits for its player to quit keeps to the frame-rate cap.
  engine::HeadlessLoop loop{options.frames, !options.frames && !options.autoplay};
  int64_t frames = loop.Run(runtime);
  engine::log::Info("Ran {} frames", frames);
  if (player) {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return WriteReport(player->Report(wall).dump(2), options.reportFile) ? 0 : 1;
  }
  return 0;
}

}  // namespace brimlo::app
