#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// Plain-line log: each call writes one line such as "[info] text" to stderr. Safe from any thread.
namespace log {

// Lines below this level are not written to stderr (default: Info). Captures still see them.
void SetMinLevel(LogLevel level);
LogLevel MinLevel();
// Writes one line; line breaks inside the text become spaces so a call never spans lines.
void Write(LogLevel level, std::string_view text);
// Whether a line of this level goes anywhere, so callers can skip formatting it.
bool Enabled(LogLevel level);

// Formats and writes one line; the level-named functions below are shorthands.
template <class... Args>
void Line(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
  if (Enabled(level)) Write(level, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Line(LogLevel::Debug, format, std::forward<Args>(args)...);
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Line(LogLevel::Info, format, std::forward<Args>(args)...);
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Line(LogLevel::Warning, format, std::forward<Args>(args)...);
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Line(LogLevel::Error, format, std::forward<Args>(args)...);
}

// Records every line of every level written while it lives (for tests). By default the lines are
// kept off stderr; with forward = true they are written there as usual too.
class Capture {
 public:
  explicit Capture(bool forward = false);
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  // The lines so far, formatted as on stderr ("[warning] text"), without line ends.
  std::vector<std::string> Lines() const;
  bool Contains(std::string_view substring) const;

 private:
  friend void Write(LogLevel, std::string_view);
  bool forward_;
  std::vector<std::string> lines_;  // guarded by the log's mutex
};

}  // namespace log
}  // namespace engine
