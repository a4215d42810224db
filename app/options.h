#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace brimlo::app {

// What the command line asked for.
struct Options {
  bool headless = false;
  // The window: its size in screen pixels, and whether to ask for OpenGL ES 3.0.
  int windowWidth = 540;
  int windowHeight = 960;
  bool gles = false;
  // Draw the frames, then write the last one to this PNG file and quit.
  std::optional<std::string> screenshot;
  // After the start-up, play this level (0 is the first) as if the player had pressed Play.
  std::optional<int> startLevel;
  std::optional<int64_t> frames;
  // Each frame's number, wall time and processor time go to this file, one line a frame.
  std::optional<std::string> frameStats;
  std::optional<std::string> dataDir;
  std::optional<std::string> settingsFile;
  std::optional<uint64_t> seed;
  // The remote configuration's source (a URL or a file); --offline plays on the built-in values.
  std::optional<std::string> remoteConfig;
  bool offline = false;
  // The built-in player plays this many levels, then the run prints its report (and writes it to
  // the report file).
  std::optional<int> autoplay;
  std::optional<std::string> reportFile;
  // The built-in player plays carelessly and checks the game's invariants every frame; the run fails
  // when one broke.
  bool chaos = false;
  // brimlo prefs ACTION [KEY [VALUE]]; the value is taken verbatim, whatever it looks like.
  std::string prefsAction;
  std::optional<std::string> prefsKey;
  std::optional<std::string> prefsValue;
  std::string prefsType = "string";
  // brimlo reminders ACTION
  std::string remindersAction;
};

}  // namespace brimlo::app
