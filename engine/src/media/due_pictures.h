#pragma once
#include <cstddef>
#include <deque>
#include <optional>

#include "media/video_pictures.h"

namespace engine {

// The pictures of a video decoded ahead, in order, and the one on show.
class DuePictures {
 public:
  void Add(TimedPicture picture) { waiting_.push_back(std::move(picture)); }
  std::size_t Waiting() const { return waiting_.size(); }
  // Whether every waiting picture is due at `seconds`, so that one decoded next may be due too.
  bool AllDueAt(double seconds) const { return waiting_.empty() || waiting_.back().seconds <= seconds; }

  // Shows the last waiting picture due at `seconds`, or the first one while none is on show yet.
  void ShowAt(double seconds);
  const Bitmap* Shown() const { return shown_ ? &*shown_ : nullptr; }
  // Counts the pictures shown so far.
  long FrameNumber() const { return frameNumber_; }

 private:
  std::deque<TimedPicture> waiting_;
  std::optional<Bitmap> shown_;
  long frameNumber_ = 0;
};

}  // namespace engine
