#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct SDL_RWops;

namespace engine {

// The files shipped with the game (the language tables, the reminder icons), named relative to the
// root of the shipped files ("Languages/en.xml"). Where they come from is the source's business: a
// folder on the desktop, the app's package on a phone, a block of memory in a test. No caller sees a
// path, so the same code reads them everywhere.
class AssetReader {
 public:
  // Opens the named asset of a source for reading, or gives nullptr when it has none by that name.
  // The name is one that stays inside the root.
  using Source = std::function<SDL_RWops*(const std::string& name)>;

  AssetReader(std::string sourceName, Source source);

  // The assets in `folder`; an empty folder has none.
  static AssetReader FromFolder(std::filesystem::path folder);
  // The game's shipped files: the app's package on a phone, the installed folder on the desktop
  // (BuiltInResourceFolder).
  static AssetReader Shipped();

  // The asset as a stream the caller closes (SDL_RWclose); nullptr, logged, for a name that leaves
  // the root or an asset the source does not have.
  SDL_RWops* Open(std::string_view name) const;
  // The asset whole, up to `maxBytes`; nothing, logged, when it cannot be opened, cannot be read or
  // holds more.
  std::optional<std::string> Read(std::string_view name, std::size_t maxBytes) const;

 private:
  std::string sourceName_;
  Source source_;
};

// Reads `stream` from where it stands to its end, up to `maxBytes`, and closes it; `name` is for the
// log. Nothing, logged, when a read fails or the stream holds more than `maxBytes`.
std::optional<std::string> ReadWholeStream(SDL_RWops* stream, std::string_view name, std::size_t maxBytes);

}  // namespace engine
