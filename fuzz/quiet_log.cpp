// Every fuzz target starts here. Unreadable input logs a warning each time; at fuzzing speed only
// errors are worth printing.
#include "engine/platform/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log::SetMinLevel(engine::LogLevel::Error);
  return 0;
}
