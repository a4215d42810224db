#pragma once
#include "app/options.h"

namespace brimlo::app {

// brimlo prefs list | get KEY | set KEY VALUE | delete KEY; returns the exit code.
int RunPrefsCommand(const Options& options);

}  // namespace brimlo::app
