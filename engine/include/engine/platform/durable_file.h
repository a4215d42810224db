#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Replaces the content of `file` so that a crash or power loss leaves either the old content or the
// new, never a mix: the bytes go to a temporary file of a fresh name beside it, made exclusively so
// that nothing planted there (a symbolic link, another file) is followed or reused, are flushed to
// the disk and renamed over the file, and then the folder is flushed so that the rename lasts too.
// On failure the old file is left as it was, the temporary one is removed and `error` says why.
bool ReplaceFileDurably(const std::filesystem::path& file, std::string_view bytes, std::string& error);

}  // namespace engine
