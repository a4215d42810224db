#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Plain writes, for files a crash may leave half written (a log of events, a picture the player
// asked for); a file whose loss costs the player anything is replaced durably (durable_file.h).
// Bytes that fit the stream's buffer (a line of events) reach the file in one write when it is
// closed, so such a line is never split by another writer. Each false with `error` (the system's
// reason) when the file cannot be opened, written or closed.

// Adds `bytes` at the end of `file`, making it when missing.
bool AppendToFile(const std::filesystem::path& file, std::string_view bytes, std::string& error);
// Makes `file` hold `bytes` alone, making it when missing.
bool WriteFile(const std::filesystem::path& file, std::string_view bytes, std::string& error);

}  // namespace engine
