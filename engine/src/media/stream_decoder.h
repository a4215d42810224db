#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "media/ffmpeg_handles.h"

namespace engine::ffmpeg {

// One stream of a local video file, decoded frame by frame: the file is opened only through the
// file protocol as an mp4/mov container, and the stream only with a decoder the game accepts.
// Packets of the other streams are not even read.
class StreamDecoder {
 public:
  // nullptr with `error` when the file cannot be opened so or holds no such stream.
  static std::unique_ptr<StreamDecoder> Open(const std::filesystem::path& file, AVMediaType type,
                                             std::string& error);

  const AVFormatContext& Container() const { return *input_; }
  const AVStream& Stream() const { return *input_->streams[stream_]; }
  const AVCodecContext& Decoder() const { return *codec_; }
  const std::filesystem::path& File() const { return file_; }

  // Decodes the next frame into `frame`: 0, AVERROR_EOF at the end of the stream, or another
  // negative code on a damaged stream.
  int Next(AVFrame& frame);

 private:
  StreamDecoder(std::filesystem::path file, Input input, int stream, Codec codec);

  std::filesystem::path file_;
  Input input_;
  int stream_;
  Codec codec_;
  Packet packet_;
  bool draining_ = false;
};

}  // namespace engine::ffmpeg
