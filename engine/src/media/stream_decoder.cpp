/*
 * Pulls the frames of one stream out of a local video file through FFmpeg. Open goes from the
 * container to the best stream of the wanted type and then to its decoder, giving up with a
 * message at the first failure. Next feeds packets only when the decoder asks for them, so one
 * call may read several packets or none.
 */
#include "media/stream_decoder.h"

#include <fmt/format.h>

#include "media/ffmpeg_log.h"

namespace engine::ffmpeg {
namespace {

// Local files in the containers the game ships its ads in, nothing else (no network, no playlists,
// no concatenation of other files).
constexpr const char* kProtocols = "file";
constexpr const char* kContainers = "mov,mp4,m4a,3gp,3g2,mj2";
// Decoder names (AV1 decodes through dav1d).
constexpr const char* kDecoders = "h264,mpeg4,vp9,libdav1d,aac,mp3float,opus,libopus";

// FFmpeg takes out the entries it used and leaves the rest in the dictionary, so what remains is
// freed on every return path.
struct Options {
  AVDictionary* dictionary = nullptr;
  ~Options() { av_dict_free(&dictionary); }
};

Input OpenInput(const std::filesystem::path& file, std::string& error) {
  Options options;
  av_dict_set(&options.dictionary, "protocol_whitelist", kProtocols, 0);
  av_dict_set(&options.dictionary, "format_whitelist", kContainers, 0);
  av_dict_set(&options.dictionary, "codec_whitelist", kDecoders, 0);
  AVFormatContext* opened = nullptr;
  const int code = avformat_open_input(&opened, file.c_str(), nullptr, &options.dictionary);
  if (code < 0) {
    error = fmt::format("not a video the game plays ({})", ErrorText(code));
    return nullptr;
  }
  // From here the handle closes the input on every return; a failed avformat_open_input has
  // already freed its context.
  Input input(opened);
  if (const int found = avformat_find_stream_info(input.get(), nullptr); found < 0) {
    error = fmt::format("unreadable video streams ({})", ErrorText(found));
    return nullptr;
  }
  return input;
}

Codec OpenCodec(const AVStream& stream, std::string& error) {
  const AVCodec* decoder = avcodec_find_decoder(stream.codecpar->codec_id);
  if (!decoder) {
    error = fmt::format("no decoder for {}", avcodec_get_name(stream.codecpar->codec_id));
    return nullptr;
  }
  Codec codec(avcodec_alloc_context3(decoder));
  if (!codec || avcodec_parameters_to_context(codec.get(), stream.codecpar) < 0) {
    error = "cannot set up the decoder";
    return nullptr;
  }
  codec->pkt_timebase = stream.time_base;
  codec->thread_count = 1;
  Options options;
  // avcodec_find_decoder picks by codec id alone; the whitelist makes avcodec_open2 refuse a
  // decoder whose name is not in kDecoders.
  av_dict_set(&options.dictionary, "codec_whitelist", kDecoders, 0);
  if (const int code = avcodec_open2(codec.get(), decoder, &options.dictionary); code < 0) {
    error = fmt::format("the decoder {} is not one the game uses ({})", decoder->name, ErrorText(code));
    return nullptr;
  }
  return codec;
}

}  // namespace

std::unique_ptr<StreamDecoder> StreamDecoder::Open(const std::filesystem::path& file, AVMediaType type,
                                                   std::string& error) {
  RouteLogToOurs();
  const LogFileScope scope(file);
  Input input = OpenInput(file, error);
  if (!input) return nullptr;
  const int stream = av_find_best_stream(input.get(), type, -1, -1, nullptr, 0);
  if (stream < 0) {
    error = fmt::format("no {} stream", av_get_media_type_string(type));
    return nullptr;
  }
  Codec codec = OpenCodec(*input->streams[stream], error);
  if (!codec) return nullptr;
  for (unsigned i = 0; i < input->nb_streams; ++i) {
    if (static_cast<int>(i) != stream) input->streams[i]->discard = AVDISCARD_ALL;
  }
  return std::unique_ptr<StreamDecoder>(new StreamDecoder(file, std::move(input), stream, std::move(codec)));
}

StreamDecoder::StreamDecoder(std::filesystem::path file, Input input, int stream, Codec codec)
    : file_(std::move(file)),
      input_(std::move(input)),
      stream_(stream),
      codec_(std::move(codec)),
      packet_(av_packet_alloc()) {}

int StreamDecoder::Next(AVFrame& frame) {
  const LogFileScope scope(file_);
  while (true) {
    const int received = avcodec_receive_frame(codec_.get(), &frame);
    // AVERROR(EAGAIN) means the decoder wants another packet; a frame, the end or an error goes
    // straight to the caller.
    if (received != AVERROR(EAGAIN)) return received;
    if (draining_) return AVERROR_EOF;
    const int read = av_read_frame(input_.get(), packet_.get());
    if (read == AVERROR_EOF) {
      draining_ = true;
      // A null packet starts the flush: the decoder gives out the frames it held back for
      // reordering, then AVERROR_EOF.
      avcodec_send_packet(codec_.get(), nullptr);
      continue;
    }
    if (read < 0) return read;
    int sent = 0;
    // Probing in OpenInput may have queued packets of other streams before they were discarded, so
    // the index is still checked.
    if (packet_->stream_index == stream_) sent = avcodec_send_packet(codec_.get(), packet_.get());
    // The packet is released before the result is tested, so neither an error nor a skipped packet
    // keeps its buffer.
    av_packet_unref(packet_.get());
    if (sent < 0) return sent;
  }
}

}  // namespace engine::ffmpeg
