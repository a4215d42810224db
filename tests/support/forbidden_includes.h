#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace brimlo::testing {

// The C++ source and header files under `folder`, sorted.
std::vector<std::filesystem::path> SourceFiles(const std::filesystem::path& folder);

// Every `#include "..."` line of the source files under `folder` whose quoted path starts with one
// of `prefixes`, as "file:line: text" with the file relative to `folder`, in file then line order.
// What keeps a layer of the code from reaching into the layers above it.
std::vector<std::string> ForbiddenIncludes(const std::filesystem::path& folder,
                                           const std::vector<std::string>& prefixes);

// The prefixes of the quoted includes that reach into the include root `root`: one per folder at its
// top ("render/"), sorted.
std::vector<std::string> IncludeRootPrefixes(const std::filesystem::path& root);

}  // namespace brimlo::testing
