#include "app/run_game.h"

#include <fmt/format.h>

#include "engine/platform/data_folder.h"
#include "engine/platform/headless_loop.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/quit_signals.h"
#include "engine/scene/runtime.h"
#include "game/game_setup.h"

namespace brimlo::app {

std::shared_ptr<engine::PlatformServices> OpenPlatform(const Options& options) {
  std::optional<std::filesystem::path> requested;
  if (options.dataDir) requested = *options.dataDir;
  engine::DataFolderResult folder = engine::ResolveDataFolder(requested);
  if (!folder.path) {
    fmt::print(stderr, "{}\n", folder.error);
    return nullptr;
  }
  engine::Settings settings;
  if (options.settingsFile && !settings.LoadFile(*options.settingsFile, true)) return nullptr;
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
  engine::HeadlessLoop loop{options.frames, {}};
  int64_t frames = loop.Run(runtime);
  engine::log::Info("Ran {} frames", frames);
  return 0;
}

}  // namespace brimlo::app
