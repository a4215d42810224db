#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// Whether a symbolic link in the file's place is read through (a path the player gave) or refused
// (a file of the game's own in its data folder).
enum class Symlinks { Follow, Refuse };

// Up to maxBytes from the start of `file` into `bytes`. Only a regular file is read: a FIFO, a device
// or a folder is refused at once instead of blocking or reading without end. False with `error`
// when the file cannot be read.
bool ReadRegularFileHead(const std::filesystem::path& file, std::size_t maxBytes, Symlinks symlinks,
                         std::string& bytes, std::string& error);

}  // namespace engine
