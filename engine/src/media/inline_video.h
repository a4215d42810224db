#pragma once
#include "media/decoded_video.h"
#include "media/due_pictures.h"

namespace engine {

// Decodes on the caller's thread, inside PictureAt, up to the picture due at the time asked for:
// the same times give the same pictures on every run.
class InLineVideo final : public DecodedVideo {
 public:
  using DecodedVideo::DecodedVideo;

  const Bitmap* PictureAt(double seconds) override;
  long FrameNumber() const override { return due_.FrameNumber(); }
  bool Failed() const override { return pictures_->Failed(); }

 private:
  DuePictures due_;
  bool ended_ = false;
};

}  // namespace engine
