#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Adds `bytes` at the end of `file`, making it when missing. The bytes are buffered whole and reach
// the file in one write when it is closed, so a line is never split by another writer. False with
// `error` (the system's reason) when the file cannot be opened, written or closed.
bool AppendToFile(const std::filesystem::path& file, std::string_view bytes, std::string& error);

}  // namespace engine
