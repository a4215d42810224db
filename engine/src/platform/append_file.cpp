/*
 * Appends bytes to a file, creating it if needed, and gives the system's reason when opening,
 * writing or closing fails.
 */
#include "engine/platform/append_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

bool AppendToFile(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
  std::FILE* out = std::fopen(file.c_str(), "ae");
  bool written = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  int reason = errno;
  // Closing flushes buffered bytes, so a full disk may show only here; an earlier failure keeps
  // its own reason.
  if (out && std::fclose(out) != 0 && written) {
    written = false;
    reason = errno;
  }
  if (!written) error = std::strerror(reason);
  return written;
}

}  // namespace engine
