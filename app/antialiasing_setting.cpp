/*
 * Gives the antialiasing setting its default and turns its text into an EdgeSmoothing value;
 * OpenPlatform declares it before loading a settings file, and RunGame reads it when it opens a
 * window.
 */
#include "app/antialiasing_setting.h"

#include <string>

#include "engine/platform/log.h"

namespace brimlo::app {

void DeclareAntialiasing(engine::Settings& settings) {
  settings.SetDefault(kAntialiasingSetting, "auto");
}

engine::EdgeSmoothing AntialiasingChoice(const engine::Settings& settings) {
  const std::string value = settings.GetString(kAntialiasingSetting);
  // The comparison is exact, so "On" or "ON" draws the warning and counts as "auto".
  if (value == "on") return engine::EdgeSmoothing::On;
  if (value == "off") return engine::EdgeSmoothing::Off;
  if (value != "auto")
    engine::log::Warning(
        "The setting '{}' takes \"auto\", \"on\" or \"off\"; its value is not one of them, so "
        "\"auto\" holds",
        kAntialiasingSetting);
  return engine::EdgeSmoothing::Auto;
}

}  // namespace brimlo::app
