#pragma once
#include <filesystem>
#include <string>

namespace brimlo::testing {

// SQLite's own check of a store file, opened read-only: "ok", or what is wrong.
std::string IntegrityCheck(const std::filesystem::path& file);

}  // namespace brimlo::testing
