#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/render/bitmap.h"

namespace engine {

// Bounds of a video from outside (a downloaded ad video).
struct VideoLimits {
  int maxSide = 1920;
  double maxSeconds = 120;
};

// How pictures are decoded: ahead on a worker thread of its own (the window), or on the caller's
// thread when a picture is asked for, so that a headless run shows the same pictures every time.
enum class VideoDecoding { Worker, InLine };

// A local video file the game accepts: only the file protocol, only the containers mp4/mov and the
// decoders h264, mpeg4, vp9 and AV1 for pictures and aac, mp3 and opus for sound, at most
// limits.maxSide pixels a side. Pictures come as RGBA bitmaps; the sound track, if any, is decoded
// at the start into one mono clip at AudioClip::kSampleRate.
class VideoFile {
 public:
  // nullptr with `error` for a file that is missing, not such a video, or too large.
  static std::unique_ptr<VideoFile> Open(const std::filesystem::path& file, VideoDecoding decoding,
                                         const VideoLimits& limits, std::string& error);
  virtual ~VideoFile() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Seconds, as the container tells (0 when it does not).
  virtual double Duration() const = 0;
  // nullptr when the file has no sound track it could decode.
  virtual std::shared_ptr<const AudioClip> Sound() const = 0;

  // The picture due `seconds` after the start (the last one once the video has ended), or nullptr
  // while none has been decoded yet. The bitmap stays valid until the next call. FrameNumber()
  // changes whenever the picture does, so a caller uploads only new pictures.
  virtual const Bitmap* PictureAt(double seconds) = 0;
  virtual long FrameNumber() const = 0;
  // Whether decoding stopped on a damaged stream (the pictures so far stay).
  virtual bool Failed() const = 0;

 protected:
  VideoFile() = default;
};

}  // namespace engine
