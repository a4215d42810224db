/*
 * Measures each frame by taking wall and processor time in BeginFrame and writing the differences
 * in EndFrame. The start values are members, so the two calls must alternate.
 */
#include "platform/frame_log.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

#include "engine/platform/log.h"

namespace engine {
namespace {

double WallMilliseconds() {
  // The steady clock does not jump when the system time is set.
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Every thread of the process counts: the physics, the sound and the drivers' workers too.
double ProcessorMilliseconds() {
  timespec now{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now) != 0) return 0;
  // 2 s and 5,000,000 ns give 2005 ms. Two threads busy throughout a 16 ms frame add 32 ms, so
  // this can exceed the wall time.
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

FrameLog::FrameLog(const std::filesystem::path& file) : file_(file), out_(file, std::ios::trunc) {
  if (!out_) log::Error("Cannot write the frame log to {}; the game runs without it", file_.string());
}

void FrameLog::BeginFrame() {
  wallStart_ = WallMilliseconds();
  cpuStart_ = ProcessorMilliseconds();
}

void FrameLog::EndFrame(int64_t frame) {
  if (!out_) return;
  out_ << fmt::format("{} {:.3f} {:.3f}\n", frame, WallMilliseconds() - wallStart_,
                      ProcessorMilliseconds() - cpuStart_);
  // The stream stays failed, so later calls return at the top and this is logged once.
  if (!out_) log::Error("The frame log {} stopped taking lines after frame {}", file_.string(), frame);
}

}  // namespace engine
