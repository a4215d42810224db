/*
 * Shares due_ between a decoding thread, which adds pictures while fewer than kAhead wait, and the
 * caller, who shows them and wakes the thread when there is room again. PictureAt never waits for
 * a picture to be decoded: when the thread lags, it returns what due_ shows.
 */
#include "media/worker_video.h"

#include <exception>

#include "engine/platform/log.h"

namespace engine {

WorkerVideo::WorkerVideo(std::unique_ptr<VideoPictures> pictures, std::shared_ptr<const AudioClip> sound)
    : DecodedVideo(std::move(pictures), std::move(sound)), worker_([this] { DecodeAhead(); }) {}

WorkerVideo::~WorkerVideo() {
  {
    // Set under the lock, so the worker cannot miss the wake-up between its check and its wait.
    const std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

const Bitmap* WorkerVideo::PictureAt(double seconds) {
  const std::lock_guard lock(mutex_);
  due_.ShowAt(seconds);
  if (due_.Waiting() < kAhead) wake_.notify_one();
  return due_.Shown();
}

long WorkerVideo::FrameNumber() const {
  const std::lock_guard lock(mutex_);
  return due_.FrameNumber();
}

void WorkerVideo::DecodeAhead() {
  try {
    while (true) {
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stop_ || due_.Waiting() < kAhead; });
        if (stop_) return;
      }
      std::optional<TimedPicture> next = pictures_->Next();
      if (!next) {
        failed_ = pictures_->Failed();
        return;
      }
      const std::lock_guard lock(mutex_);
      due_.Add(std::move(*next));
    }
  } catch (const std::exception& error) {
    log::Error("Video decoding stopped: {}", error.what());
    failed_ = true;
  }
}

}  // namespace engine
