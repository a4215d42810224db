#pragma once
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "media/decoded_video.h"
#include "media/due_pictures.h"

namespace engine {

// Decodes a few pictures ahead on a thread of its own, so that the frame loop only picks the one
// due; the thread stops and is joined when the video is destroyed.
class WorkerVideo final : public DecodedVideo {
 public:
  WorkerVideo(std::unique_ptr<VideoPictures> pictures, std::shared_ptr<const AudioClip> sound);
  ~WorkerVideo() override;
  WorkerVideo(const WorkerVideo&) = delete;
  WorkerVideo& operator=(const WorkerVideo&) = delete;

  const Bitmap* PictureAt(double seconds) override;
  long FrameNumber() const override;
  bool Failed() const override { return failed_; }

 private:
  static constexpr std::size_t kAhead = 3;

  void DecodeAhead();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  DuePictures due_;    // guarded by mutex_
  bool stop_ = false;  // guarded by mutex_
  std::atomic<bool> failed_ = false;
  std::thread worker_;  // last: it starts once everything above is ready
};

}  // namespace engine
