/*
 * Receives FFmpeg's messages through a callback, drops those below warning level, shortens the
 * path of the current file and writes the rest to the game's log. LogFileScope sets that file for
 * its own thread.
 */
#include "media/ffmpeg_log.h"

extern "C" {
#include <libavutil/log.h>
}

#include <cstdarg>
#include <mutex>
#include <string>

#include "engine/platform/log.h"

namespace engine::ffmpeg {
namespace {

thread_local const std::filesystem::path* currentFile = nullptr;

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  // The search goes on after the inserted text, so a replacement that contains the searched text
  // is not replaced again.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

void ToOurLog(void* context, int level, const char* format, va_list args) {
  if (level > AV_LOG_WARNING) return;
  char line[1024] = {};
  int printPrefix = 1;
  av_log_format_line2(context, level, format, args, line, sizeof line, &printPrefix);
  std::string text = line;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (text.empty()) return;
  if (currentFile) {
    // The full path goes first: removing the folder first would break this match and leave a
    // separator before the name.
    ReplaceAll(text, currentFile->string(), currentFile->filename().string());
    ReplaceAll(text, currentFile->parent_path().string(), "");
  }
  log::Line(level <= AV_LOG_ERROR ? LogLevel::Warning : LogLevel::Debug, "Video decoding: {}", text);
}

}  // namespace

void RouteLogToOurs() {
  static std::once_flag routed;
  std::call_once(routed, [] { av_log_set_callback(&ToOurLog); });
}

LogFileScope::LogFileScope(const std::filesystem::path& file) : outer_(currentFile) {
  // Only the address is kept, so the path must outlive the scope.
  currentFile = &file;
}

LogFileScope::~LogFileScope() {
  currentFile = outer_;
}

}  // namespace engine::ffmpeg
