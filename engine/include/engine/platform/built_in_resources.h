#pragma once
#include <filesystem>

namespace engine {

// The desktop's folder of the files shipped with the game: "assets" beside the executable, as the
// build lays it out, or "../share/brimlo/assets" from the executable's folder, as it is installed.
// Empty when neither exists (logged once per call). The game reads these files through an
// AssetReader; only what must hand a real path to another program (the desktop notifier's icons)
// uses the folder itself.
std::filesystem::path BuiltInResourceFolder();

}  // namespace engine
