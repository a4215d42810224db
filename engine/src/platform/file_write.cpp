/*
 * Appends to or overwrites a file through C stdio, with both public functions differing only in
 * the mode they pass to WriteInMode. The "e" in the mode closes the descriptor in programs started
 * by exec.
 */
#include "engine/platform/file_write.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

bool WriteInMode(const std::filesystem::path& file, const char* mode, std::string_view bytes,
                 std::string& error) {
  std::FILE* out = std::fopen(file.c_str(), mode);
  bool written = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  int reason = errno;
  // Buffered bytes may reach the disk only here, so a failed close counts as a failed write.
  if (out && std::fclose(out) != 0 && written) {
    written = false;
    reason = errno;
  }
  if (!written) error = std::strerror(reason);
  return written;
}

}  // namespace

bool AppendToFile(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
  return WriteInMode(file, "ae", bytes, error);
}

bool WriteFile(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
  return WriteInMode(file, "we", bytes, error);
}

}  // namespace engine
