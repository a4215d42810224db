/*
 * Finds quoted includes whose path starts with an unwanted prefix. SourceFiles gathers the files,
 * QuotedInclude takes the path out of each line, and ForbiddenIncludes compares it with the
 * prefixes, which IncludeRootPrefixes can build from a folder's top level.
 */
#include "support/forbidden_includes.h"

#include <algorithm>
#include <fstream>
#include <string_view>

namespace brimlo::testing {
namespace {

bool IsSourceFile(const std::filesystem::path& path) {
  const std::string extension = path.extension().string();
  return extension == ".h" || extension == ".hpp" || extension == ".cpp" || extension == ".cc" ||
         extension == ".inl";
}

// The quoted path of an include directive, or "" when the line is none.
std::string_view QuotedInclude(std::string_view line) {
  // Spaces may stand before and after the hash: `  # include "ui/a.h"` gives ui/a.h. The result is
  // a view into the line and lasts only as long as the line is unchanged.
  const size_t hash = line.find_first_not_of(" \t");
  if (hash == std::string_view::npos || line[hash] != '#') return {};
  line.remove_prefix(hash + 1);
  // When nothing but blanks follows the hash, the search gives npos; the minimum turns that into
  // the rest of the line.
  line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
  constexpr std::string_view kDirective = "include";
  if (!line.starts_with(kDirective)) return {};
  line.remove_prefix(kDirective.size());
  const size_t open = line.find('"');
  // An include in angle brackets has no quote and ends here.
  if (open == std::string_view::npos) return {};
  const size_t close = line.find('"', open + 1);
  if (close == std::string_view::npos) return {};
  return line.substr(open + 1, close - open - 1);
}

}  // namespace

std::vector<std::filesystem::path> SourceFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && IsSourceFile(entry.path())) files.push_back(entry.path());
  // Directory iteration has no fixed order; sorting makes reports the same on each run.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> ForbiddenIncludes(const std::filesystem::path& folder,
                                           const std::vector<std::string>& prefixes) {
  std::vector<std::string> offending;
  for (const auto& file : SourceFiles(folder)) {
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::string_view included = QuotedInclude(line);
      const bool forbidden = std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& prefix) {
        return included.starts_with(prefix);
      });
      // The empty check matters for an empty prefix, which would otherwise match lines that are no
      // include at all.
      if (!included.empty() && forbidden)
        offending.push_back(std::filesystem::relative(file, folder).string() + ":" + std::to_string(number) +
                            ": " + line);
    }
  }
  return offending;
}

std::vector<std::string> IncludeRootPrefixes(const std::filesystem::path& root) {
  std::vector<std::string> prefixes;
  // Looks at the top level only, and files lying there add nothing. The slash keeps "render/" from
  // matching "renderer/a.h".
  for (const auto& entry : std::filesystem::directory_iterator(root))
    if (entry.is_directory()) prefixes.push_back(entry.path().filename().string() + "/");
  std::sort(prefixes.begin(), prefixes.end());
  return prefixes;
}

}  // namespace brimlo::testing
