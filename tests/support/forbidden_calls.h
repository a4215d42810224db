#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace brimlo::testing {

// The code of a source file with its comments blanked out, line breaks kept: string and character
// literals stay as they are, so a pattern can match a call or a literal but never a comment's words.
std::string WithoutComments(const std::string& source);

// Every line of the source files under `folder`, outside the folders `skipped` (relative to
// `folder`), whose code matches one of the regular expressions `patterns`, as "file:line: text"
// with the file relative to `folder`, in file then line order. What keeps desktop-only calls in the
// platform layer.
std::vector<std::string> ForbiddenCalls(const std::filesystem::path& folder,
                                        const std::vector<std::string>& patterns,
                                        const std::vector<std::filesystem::path>& skipped);

}  // namespace brimlo::testing
