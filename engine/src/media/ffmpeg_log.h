#pragma once
#include <filesystem>

namespace engine::ffmpeg {

// Sends FFmpeg's own messages to the game's log instead of stderr: errors as warnings, warnings as
// debug lines, the rest nowhere. Safe to call any number of times.
void RouteLogToOurs();

// While it lives, FFmpeg's messages on this thread name the file only by its name, never by the
// folders it lies in (the player's data folder).
class LogFileScope {
 public:
  explicit LogFileScope(const std::filesystem::path& file);
  ~LogFileScope();
  LogFileScope(const LogFileScope&) = delete;
  LogFileScope& operator=(const LogFileScope&) = delete;

 private:
  const std::filesystem::path* outer_;
};

}  // namespace engine::ffmpeg
