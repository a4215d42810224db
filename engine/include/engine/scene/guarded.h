#pragma once
#include <exception>

#include "engine/platform/log.h"

namespace engine {

// Runs one step of game code; a failure is logged and never crosses the frame loop.
template <class F>
void Guarded(const char* step, const std::string& where, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    log::Error("{} of {} failed: {}", step, where, e.what());
  } catch (...) {
    log::Error("{} of {} failed", step, where);
  }
}

}  // namespace engine
