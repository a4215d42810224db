#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The files installed with the game (language tables and other text resources): the folder
// "assets" beside the executable, as the build lays it out, or "../share/brimlo/assets" from the
// executable's folder, as it is installed. Empty when neither exists (logged once per call).
std::filesystem::path BuiltInResourceFolder();

// Reads the file `relativePath` of `folder` whole, up to `maxBytes`. A missing, unreadable or larger
// file is logged and gives nothing. A path that leaves the folder is refused.
std::optional<std::string> ReadBuiltInText(const std::filesystem::path& folder, std::string_view relativePath,
                                           std::size_t maxBytes);

}  // namespace engine
