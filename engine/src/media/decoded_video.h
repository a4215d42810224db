#pragma once
#include <memory>

#include "engine/media/video_file.h"
#include "media/video_pictures.h"

namespace engine {

// What both ways of decoding share: the opened picture stream and the sound decoded at the start.
class DecodedVideo : public VideoFile {
 public:
  int Width() const override { return pictures_->Width(); }
  int Height() const override { return pictures_->Height(); }
  double Duration() const override { return pictures_->Duration(); }
  std::shared_ptr<const AudioClip> Sound() const override { return sound_; }

  DecodedVideo(std::unique_ptr<VideoPictures> pictures, std::shared_ptr<const AudioClip> sound)
      : pictures_(std::move(pictures)), sound_(std::move(sound)) {}

 protected:
  const std::unique_ptr<VideoPictures> pictures_;

 private:
  const std::shared_ptr<const AudioClip> sound_;
};

}  // namespace engine
