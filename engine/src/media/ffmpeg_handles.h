/*
 * Gives FFmpeg's C objects a single owner: each alias is a unique_ptr with the matching FFmpeg
 * release function, so an object is released on every way out of its scope. An empty handle
 * releases nothing.
 */
#pragma once
// Owning handles of FFmpeg's objects, for the engine's video decoding and the tests' encoding.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <string>

namespace engine::ffmpeg {

struct InputCloser {
  // FFmpeg takes the pointer's address to set it to null; here that clears only the parameter. The
  // call also closes the file the context has open.
  void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
};
struct CodecFreer {
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct FrameFreer {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScalerFreer {
  // Unlike its neighbours, this function takes the pointer itself.
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
struct ResamplerFreer {
  void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

using Input = std::unique_ptr<AVFormatContext, InputCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;
using Scaler = std::unique_ptr<SwsContext, ScalerFreer>;
using Resampler = std::unique_ptr<SwrContext, ResamplerFreer>;

// FFmpeg's words for an error code.
std::string ErrorText(int code);

}  // namespace engine::ffmpeg
