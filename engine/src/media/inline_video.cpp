/*
 * While due_ reports all it holds as due, each request decodes another picture before showing one.
 */
#include "media/inline_video.h"

namespace engine {

const Bitmap* InLineVideo::PictureAt(double seconds) {
  while (!ended_ && due_.AllDueAt(seconds)) {
    std::optional<TimedPicture> next = pictures_->Next();
    if (next) {
      due_.Add(std::move(*next));
    } else {
      ended_ = true;
    }
  }
  due_.ShowAt(seconds);
  return due_.Shown();
}

}  // namespace engine
