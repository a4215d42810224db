/*
 * Turns a video's picture stream into RGBA bitmaps, each with the second it is due. Open refuses a
 * file whose stated size or length breaks the limits; Next takes a frame from the stream decoder,
 * and Convert gives it a time, scales it and copies it out. The first end, error or picture past
 * the limit is final: later calls to Next return nullopt.
 */
#include "media/video_pictures.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "media/stream_decoder.h"

namespace engine {
namespace {

double Seconds(int64_t ticks, AVRational timeBase) {
  return static_cast<double>(ticks) * av_q2d(timeBase);
}

// Seconds, as the container tells, else as the stream does; 0 when neither does.
double DurationOf(const ffmpeg::StreamDecoder& decoder) {
  if (decoder.Container().duration > 0)
    return static_cast<double>(decoder.Container().duration) / AV_TIME_BASE;
  const AVStream& stream = decoder.Stream();
  if (stream.duration > 0) return Seconds(stream.duration, stream.time_base);
  return 0;
}

}  // namespace

struct VideoPictures::Converter {
  ffmpeg::Frame frame{av_frame_alloc()};
  // The scaler writes whole blocks past a row's end at widths that are not a multiple of its block,
  // so it writes into FFmpeg's own aligned and padded buffer, which is copied out row by row.
  ffmpeg::Frame rgba{av_frame_alloc()};
  ffmpeg::Scaler scaler;
};

std::unique_ptr<VideoPictures> VideoPictures::Open(const std::filesystem::path& file,
                                                   const VideoLimits& limits, std::string& error) {
  auto decoder = ffmpeg::StreamDecoder::Open(file, AVMEDIA_TYPE_VIDEO, error);
  if (!decoder) return nullptr;
  const AVCodecParameters& parameters = *decoder->Stream().codecpar;
  if (parameters.width <= 0 || parameters.height <= 0) {
    error = "a picture stream without a size";
    return nullptr;
  }
  if (parameters.width > limits.maxSide || parameters.height > limits.maxSide) {
    error = fmt::format("pictures of {}x{} over the limit of {} a side", parameters.width, parameters.height,
                        limits.maxSide);
    return nullptr;
  }
  const double duration = DurationOf(*decoder);
  // A length that neither source states is 0 and passes here; Next still stops at maxSeconds_.
  if (duration > limits.maxSeconds) {
    error = fmt::format("{:.1f} s long, over the limit of {:.0f} s", duration, limits.maxSeconds);
    return nullptr;
  }
  return std::unique_ptr<VideoPictures>(new VideoPictures(std::move(decoder), duration, limits.maxSeconds));
}

VideoPictures::VideoPictures(std::unique_ptr<ffmpeg::StreamDecoder> decoder, double duration,
                             double maxSeconds)
    : decoder_(std::move(decoder)),
      converter_(std::make_unique<Converter>()),
      width_(decoder_->Stream().codecpar->width),
      height_(decoder_->Stream().codecpar->height),
      duration_(duration),
      maxSeconds_(maxSeconds) {}

VideoPictures::~VideoPictures() = default;

std::optional<TimedPicture> VideoPictures::Next() {
  if (ended_) return std::nullopt;
  const int code = decoder_->Next(*converter_->frame);
  std::optional<TimedPicture> picture;
  if (code == 0) {
    picture = Convert();
    av_frame_unref(converter_->frame.get());
  } else if (code != AVERROR_EOF) {
    log::Warning("The video {} is damaged after {:.2f} s ({}); its last picture stays",
                 decoder_->File().filename().string(), std::max(lastSeconds_, 0.0), ffmpeg::ErrorText(code));
    failed_ = true;
  }
  // A picture due exactly at the limit is kept; a later one ends the video without counting as a
  // failure.
  if (picture && picture->seconds > maxSeconds_) picture.reset();
  if (!picture) ended_ = true;
  return picture;
}

std::optional<TimedPicture> VideoPictures::Convert() {
  const AVFrame& frame = *converter_->frame;
  const AVStream& stream = decoder_->Stream();
  // Times count from the stream's start time: with a start of 1000, a timestamp of 4000 and a time
  // base of 1/1000 the picture is due at 3.0 s.
  const int64_t start = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
  const AVRational rate = stream.avg_frame_rate.num > 0 ? stream.avg_frame_rate : AVRational{30, 1};
  // A frame without a timestamp follows the last by one frame time: 2.0 s at 25 frames a second
  // gives 2.04 s.
  double seconds = frame.best_effort_timestamp == AV_NOPTS_VALUE
                       ? lastSeconds_ + 1 / av_q2d(rate)
                       : Seconds(frame.best_effort_timestamp - start, stream.time_base);
  // Times never run backwards or below 0: at 25 frames a second a first frame without a timestamp
  // comes out at -1 + 0.04 = -0.96 s and is raised to 0.
  seconds = std::max({seconds, lastSeconds_, 0.0});
  // release() because sws_getCachedContext either returns the same context or frees it and makes
  // another. The source size is the frame's own, so a stream that changes size midway still gives
  // pictures of width_ by height_.
  converter_->scaler.reset(sws_getCachedContext(converter_->scaler.release(), frame.width, frame.height,
                                                static_cast<AVPixelFormat>(frame.format), width_, height_,
                                                AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!converter_->scaler) {
    log::Warning("The pictures of the video {} cannot be converted", decoder_->File().filename().string());
    failed_ = true;
    return std::nullopt;
  }
  AVFrame& rgba = *converter_->rgba;
  if (!rgba.data[0]) {
    rgba.format = AV_PIX_FMT_RGBA;
    rgba.width = width_;
    rgba.height = height_;
    if (av_frame_get_buffer(&rgba, 64) < 0) {
      log::Warning("No memory for the pictures of the video {}", decoder_->File().filename().string());
      failed_ = true;
      return std::nullopt;
    }
  }
  sws_scale(converter_->scaler.get(), frame.data, frame.linesize, 0, frame.height, rgba.data, rgba.linesize);
  TimedPicture picture{seconds, Bitmap(width_, height_)};
  const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
  // Rows are copied one at a time because linesize may exceed rowBytes: at width 30 a row has 120
  // bytes, but 64-byte alignment puts rows at least 128 apart.
  for (int y = 0; y < height_; ++y)
    std::copy_n(rgba.data[0] + static_cast<std::ptrdiff_t>(y) * rgba.linesize[0], rowBytes,
                picture.bitmap.At(0, y));
  lastSeconds_ = seconds;
  return picture;
}

}  // namespace engine
