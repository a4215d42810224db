#include "engine/platform/asset_reader.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_rwops.h>

#include <system_error>

#include "engine/platform/built_in_resources.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

// The name made plain ("a/./b" is "a/b"), or nothing when it is empty or leaves the root.
std::optional<std::string> NameInsideRoot(std::string_view name) {
  const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
  return relative.generic_string();
}

}  // namespace

AssetReader::AssetReader(std::string sourceName, Source source)
    : sourceName_(std::move(sourceName)), source_(std::move(source)) {}

AssetReader AssetReader::FromFolder(std::filesystem::path folder) {
  std::string name = folder.empty() ? std::string("the game's files, whose folder was not found")
                                    : "the folder " + folder.string();
  return AssetReader(std::move(name), [folder = std::move(folder)](const std::string& asset) -> SDL_RWops* {
    if (folder.empty()) return nullptr;
    const std::filesystem::path file = folder / asset;
    // Only a regular file is opened: a folder would read as empty, a FIFO would block.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    return SDL_RWFromFile(file.c_str(), "rb");
  });
}

AssetReader AssetReader::Shipped() {
#if defined(__ANDROID__)
  // A relative name opens the file among the assets of the app's package.
  return AssetReader("the app's package",
                     [](const std::string& asset) { return SDL_RWFromFile(asset.c_str(), "rb"); });
#else
  return FromFolder(BuiltInResourceFolder());
#endif
}

SDL_RWops* AssetReader::Open(std::string_view name) const {
  const std::optional<std::string> inside = NameInsideRoot(name);
  if (!inside) {
    log::Warning("The asset name \"{}\" leaves the game's files and is not read", name);
    return nullptr;
  }
  SDL_ClearError();
  SDL_RWops* stream = source_(*inside);
  if (stream == nullptr) {
    const std::string reason = SDL_GetError();
    log::Warning("The asset {} is not in {}{}{}", *inside, sourceName_, reason.empty() ? "" : ": ", reason);
  }
  return stream;
}

std::optional<std::string> AssetReader::Read(std::string_view name, std::size_t maxBytes) const {
  SDL_RWops* stream = Open(name);
  if (stream == nullptr) return std::nullopt;
  return ReadWholeStream(stream, name, maxBytes);
}

std::optional<std::string> ReadWholeStream(SDL_RWops* stream, std::string_view name, std::size_t maxBytes) {
  std::string bytes;
  bool failed = false;
  char buffer[16 * 1024];
  // One byte past the limit is asked for, so that a larger stream shows itself.
  while (bytes.size() <= maxBytes) {
    SDL_ClearError();
    const std::size_t room = maxBytes - bytes.size();
    const std::size_t wanted = room < sizeof buffer ? room + 1 : sizeof buffer;
    const std::size_t got = SDL_RWread(stream, buffer, 1, wanted);
    if (got == 0) {
      failed = *SDL_GetError() != '\0';
      break;
    }
    bytes.append(buffer, got);
  }
  if (SDL_RWclose(stream) != 0) failed = true;
  if (failed) {
    log::Warning("The asset {} cannot be read whole: {}", name, SDL_GetError());
    return std::nullopt;
  }
  if (bytes.size() > maxBytes) {
    log::Warning("The asset {} holds more than the {} bytes allowed; it is not read", name, maxBytes);
    return std::nullopt;
  }
  return bytes;
}

}  // namespace engine
