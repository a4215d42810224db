/*
 * Turns each message into one line, gives it to every live Capture and then, if its level reaches
 * the minimum and no capture withholds it, writes it to stderr. A capture enters the shared list
 * when it is built and leaves it when destroyed, so it holds just the lines written in between.
 * The level and the capture count are atomics, which lets Enabled answer without the mutex.
 */
#include "engine/platform/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine::log {
namespace {

std::atomic<LogLevel> minLevel{LogLevel::Info};
std::atomic<int> liveCaptures{0};

// One mutex orders the lines on stderr and guards the captures and their lines.
std::mutex& LogMutex() {
  // Built on first use, so a log call during static initialisation finds it ready.
  static std::mutex mutex;
  return mutex;
}

std::vector<Capture*>& Captures() {
  static std::vector<Capture*> captures;
  return captures;
}

std::string_view LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "log";
}

}  // namespace

void SetMinLevel(LogLevel level) {
  minLevel.store(level);
}

LogLevel MinLevel() {
  return minLevel.load();
}

bool Enabled(LogLevel level) {
  // Captures take lines of every level: with the minimum at Warning and one capture alive, a Debug
  // line is enabled, but Write keeps it off stderr.
  return level >= minLevel.load() || liveCaptures.load() > 0;
}

void Write(LogLevel level, std::string_view text) {
  std::string line = fmt::format("[{}] {}", LevelName(level), text);
  // Line breaks become spaces, so one call gives exactly one line.
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }

  std::lock_guard lock(LogMutex());
  bool toStderr = level >= minLevel.load();
  for (Capture* capture : Captures()) {
    capture->lines_.push_back(line);
    // One capture that does not forward is enough to silence stderr for this line.
    toStderr = toStderr && capture->forward_;
  }
  if (toStderr) {
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
}

Capture::Capture(bool forward) : forward_(forward) {
  std::lock_guard lock(LogMutex());
  Captures().push_back(this);
  ++liveCaptures;
}

Capture::~Capture() {
  std::lock_guard lock(LogMutex());
  std::erase(Captures(), this);
  --liveCaptures;
}

std::vector<std::string> Capture::Lines() const {
  std::lock_guard lock(LogMutex());
  // The copy is made under the lock, as other threads may still be adding lines.
  return lines_;
}

bool Capture::Contains(std::string_view substring) const {
  std::lock_guard lock(LogMutex());
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& line) { return line.find(substring) != std::string::npos; });
}

}  // namespace engine::log
