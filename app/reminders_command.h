#pragma once
#include "app/options.h"

namespace brimlo::app {

// brimlo reminders list: the reminders stored in a data folder, one a line; only reads, so it may
// run beside a game on that folder. Returns the exit code.
int RunRemindersCommand(const Options& options);

}  // namespace brimlo::app
