/*
 * Looks for the shipped assets in places relative to the executable and returns the first that is
 * a directory. ExecutableFolder supplies the starting point, and IsFolder tests each candidate. An
 * empty path tells the caller that nothing was found.
 */
#include "engine/platform/built_in_resources.h"

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>

#include <memory>
#include <system_error>

#include "engine/platform/log.h"

namespace engine {
namespace {

// The executable's folder as the system reports it; empty when it cannot tell.
std::filesystem::path ExecutableFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
  return base ? std::filesystem::path(base.get()) : std::filesystem::path{};
}

bool IsFolder(const std::filesystem::path& path) {
  // With an error code passed in, a missing or unreadable path gives false instead of an
  // exception.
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

}  // namespace engine
