#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace engine {

// Writes one line per frame to a file: the frame's number (from 1), the wall time it took and the
// processor time the whole process spent in it, both in milliseconds, separated by spaces. A file
// that cannot be written is logged once and the game plays on without the record.
class FrameLog {
 public:
  explicit FrameLog(const std::filesystem::path& file);

  // Marks the start of a frame; its line is written by the matching EndFrame.
  void BeginFrame();
  void EndFrame(int64_t frame);

 private:
  std::filesystem::path file_;
  std::ofstream out_;
  double wallStart_ = 0;
  double cpuStart_ = 0;
};

}  // namespace engine
