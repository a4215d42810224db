#pragma once
#include <filesystem>
#include <memory>

#include "app/options.h"

namespace engine {
class PlatformServices;
}

namespace brimlo::app {

// Opens the data folder, settings and preference store the command line names; null, with a
// message on stderr, when the data folder cannot be used.
std::shared_ptr<engine::PlatformServices> OpenPlatform(const Options& options);
// Plays until the player (or a signal, or the frame count) ends the run; returns the exit code.
int RunGame(const Options& options);

}  // namespace brimlo::app
