#include "engine/platform/built_in_resources.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/platform/log.h"

namespace engine {
namespace {

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path{} : exe.parent_path();
}

bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

}  // namespace

std::filesystem::path BuiltInResourceFolder() {
  const std::filesystem::path exe = ExecutableFolder();
  if (!exe.empty()) {
    for (const std::filesystem::path& candidate :
         {exe / "assets", exe / ".." / "share" / "brimlo" / "assets"})
      if (IsFolder(candidate)) return candidate.lexically_normal();
  }
  log::Warning("The game's installed files are not found beside the executable; built-in texts are used");
  return {};
}

std::optional<std::string> ReadBuiltInText(const std::filesystem::path& folder, std::string_view relativePath,
                                           std::size_t maxBytes) {
  const std::filesystem::path relative = std::filesystem::path(relativePath).lexically_normal();
  if (folder.empty()) return std::nullopt;
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
    log::Warning("The resource name \"{}\" leaves the resource folder and is not read", relativePath);
    return std::nullopt;
  }
  const std::filesystem::path file = folder / relative;
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) {
    log::Warning("The resource {} cannot be read: {}", relative.string(), error.message());
    return std::nullopt;
  }
  if (size > maxBytes) {
    log::Warning("The resource {} holds {} bytes, more than the {} allowed; it is not read",
                 relative.string(), size, maxBytes);
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), {}};
  // A file that grew past the limit while it was read is refused as a larger one is.
  if (in.bad() || text.size() > maxBytes) {
    log::Warning("The resource {} cannot be read whole", relative.string());
    return std::nullopt;
  }
  return text;
}

}  // namespace engine
