#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/media/video_file.h"
#include "engine/render/bitmap.h"

namespace engine {

namespace ffmpeg {
class StreamDecoder;
}

// A picture of a video and the seconds after the start it is due.
struct TimedPicture {
  double seconds = 0;
  Bitmap bitmap;
};

// The picture stream of a video file, decoded in order into RGBA bitmaps of the stream's size.
class VideoPictures {
 public:
  // nullptr with `error` for a file without a picture stream the game plays within the limits.
  static std::unique_ptr<VideoPictures> Open(const std::filesystem::path& file, const VideoLimits& limits,
                                             std::string& error);
  ~VideoPictures();
  VideoPictures(const VideoPictures&) = delete;
  VideoPictures& operator=(const VideoPictures&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  double Duration() const { return duration_; }

  // The next picture; nullopt at the end (past the limit's seconds too) or on a damaged stream,
  // which is logged and makes Failed() true.
  std::optional<TimedPicture> Next();
  bool Failed() const { return failed_; }

 private:
  VideoPictures(std::unique_ptr<ffmpeg::StreamDecoder> decoder, double duration, double maxSeconds);
  std::optional<TimedPicture> Convert();

  std::unique_ptr<ffmpeg::StreamDecoder> decoder_;
  struct Converter;
  std::unique_ptr<Converter> converter_;
  int width_;
  int height_;
  double duration_;
  double maxSeconds_;
  double lastSeconds_ = -1;
  bool ended_ = false;
  bool failed_ = false;
};

}  // namespace engine
