/*
 * Makes small videos and pictures in memory, with content computed from the arguments alone.
 * EncodeTestVideo ties an mp4 muxer to a MemoryFile, opens the encoders, and sends drawn pictures
 * and a sine tone through EncodeAndWrite in time order. The still pictures are encoded from
 * BorderedPicture. FFmpeg errors become exceptions in Check, and the owning handles release what
 * was allocated by then.
 */
#include "test_doubles/test_media.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <stdexcept>

#include "media/ffmpeg_handles.h"
#include "media/ffmpeg_log.h"
#include "render/picture_encoding.h"

namespace brimlo::doubles {
namespace {

namespace ffmpeg = engine::ffmpeg;

// FFmpeg reports errors as negative codes; zero and positive results pass.
void Check(int code, const char* what) {
  if (code < 0) throw std::runtime_error(std::string(what) + ": " + ffmpeg::ErrorText(code));
}

// The muxer's output, kept in memory; the mp4 muxer seeks back to fill in sizes.
struct MemoryFile {
  std::string bytes;
  std::size_t at = 0;

  static int Write(void* opaque, uint8_t* data, int size) {
    auto& file = *static_cast<MemoryFile*>(opaque);
    const auto count = static_cast<std::size_t>(size);
    // Only a write past the end grows the file; after a seek back it overwrites. With 100 bytes
    // and `at` at 96, writing 8 bytes replaces 4 and grows the file to 104.
    if (file.bytes.size() < file.at + count) file.bytes.resize(file.at + count);
    std::memcpy(file.bytes.data() + file.at, data, count);
    file.at += count;
    return size;
  }
  static int64_t Seek(void* opaque, int64_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(opaque);
    // A question about the size, which must not move the position.
    if (whence == AVSEEK_SIZE) return static_cast<int64_t>(file.bytes.size());
    // AVSEEK_FORCE is a flag that may be added to whence, so it is masked out before comparing.
    const auto base = (whence & ~AVSEEK_FORCE) == SEEK_CUR   ? static_cast<int64_t>(file.at)
                      : (whence & ~AVSEEK_FORCE) == SEEK_END ? static_cast<int64_t>(file.bytes.size())
                                                             : 0;
    // A position before the start is refused and the old one kept.
    if (base + offset < 0) return AVERROR(EINVAL);
    file.at = static_cast<std::size_t>(base + offset);
    return static_cast<int64_t>(file.at);
  }
};

// Owns the muxer and its custom I/O. Freeing the format does not free a custom I/O context, and
// freeing that context does not free its buffer, so each goes separately. The buffer is taken from
// `io` because FFmpeg may have replaced the one it was given.
struct OutputContext {
  AVFormatContext* format = nullptr;
  AVIOContext* io = nullptr;
  ~OutputContext() {
    if (io) av_freep(&io->buffer);
    avio_context_free(&io);
    avformat_free_context(format);
  }
};

ffmpeg::Codec OpenEncoder(const char* name, const AVFormatContext& format,
                          const std::function<void(AVCodecContext&)>& setUp) {
  const AVCodec* encoder = avcodec_find_encoder_by_name(name);
  if (!encoder) throw std::runtime_error(std::string("no encoder ") + name);
  ffmpeg::Codec codec(avcodec_alloc_context3(encoder));
  // The settings have to be in place before avcodec_open2, which reads them.
  setUp(*codec);
  // Formats such as mp4 keep the codec's header in the stream description instead of in the
  // packets.
  if (format.oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  Check(avcodec_open2(codec.get(), encoder, nullptr), name);
  return codec;
}

// Sends `frame` (nullptr: the end) to the encoder and writes every packet it gives to the stream.
void EncodeAndWrite(AVCodecContext& codec, const AVFrame* frame, AVFormatContext& format, AVStream& stream) {
  Check(avcodec_send_frame(&codec, frame), "encoding");
  const ffmpeg::Packet packet(av_packet_alloc());
  while (true) {
    const int code = avcodec_receive_packet(&codec, packet.get());
    // The normal ways out: EAGAIN means that the encoder wants another frame, EOF that it is
    // drained.
    if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return;
    Check(code, "encoding");
    // The encoder counts in its own time base, while writing the file header may have given the
    // stream a different one.
    av_packet_rescale_ts(packet.get(), codec.time_base, stream.time_base);
    packet->stream_index = stream.index;
    Check(av_interleaved_write_frame(&format, packet.get()), "writing");
  }
}

// Picture `index`: a blue field with a white bar whose left edge moves from 0 towards the right
// edge over the frames.
void DrawPicture(AVFrame& frame, int index, int frames) {
  // The encoder may still hold the buffer of the previous picture; this copies it then, so that
  // drawing does not change a frame already sent.
  Check(av_frame_make_writable(&frame), "picture");
  const int barWidth = std::max(2, frame.width / 8);
  // For a width of 64 and 5 frames the bar is 8 wide and its left edge goes 0, 14, 28, 42, 56. A
  // single frame would divide by zero, so it stays at 0.
  const int barLeft = frames > 1 ? index * (frame.width - barWidth) / (frames - 1) : 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const bool bar = x >= barLeft && x < barLeft + barWidth;
      // Rows may be padded, so they are linesize apart rather than width.
      frame.data[0][y * frame.linesize[0] + x] = bar ? 235 : 70;
    }
  }
  for (int y = 0; y < frame.height / 2; ++y) {
    for (int x = 0; x < frame.width / 2; ++x) {
      // The colour planes have half the size both ways, so x is doubled to compare it with the
      // bar. The value 128 is neutral, which leaves the bar white.
      const bool bar = 2 * x >= barLeft && 2 * x < barLeft + barWidth;
      frame.data[1][y * frame.linesize[1] + x] = bar ? 128 : 170;
      frame.data[2][y * frame.linesize[2] + x] = bar ? 128 : 100;
    }
  }
}

// The tone's samples from `first` on, as many as the frame holds.
void FillTone(AVFrame& frame, int64_t first) {
  Check(av_frame_make_writable(&frame), "sound");
  auto* samples = reinterpret_cast<float*>(frame.data[0]);
  for (int i = 0; i < frame.nb_samples; ++i) {
    // The phase follows from the sample's number in the whole tone, so consecutive frames join
    // without a jump.
    samples[i] = 0.3f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 *
                                                    static_cast<double>(first + i) / frame.sample_rate));
  }
}

// One colour (0xRRGGBBAA) with a border of half its brightness.
engine::Bitmap BorderedPicture(int width, int height, uint32_t rgba) {
  engine::Bitmap picture(width, height);
  // A sixteenth of the shorter side, at least one pixel: 64 x 32 gives 2.
  const int border = std::max(1, std::min(width, height) / 16);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool edge = x < border || y < border || x >= width - border || y >= height - border;
      uint8_t* pixel = picture.At(x, y);
      for (int channel = 0; channel < 3; ++channel) {
        // The shifts 24, 16 and 8 pick red, green and blue: 0x3366ccff gives 33, 66, cc inside and
        // 19, 33, 66 on the border. Alpha is the same for both.
        const auto value = static_cast<uint8_t>(rgba >> (24 - 8 * channel));
        pixel[channel] = edge ? value / 2 : value;
      }
      pixel[3] = static_cast<uint8_t>(rgba);
    }
  }
  return picture;
}

}  // namespace

std::string EncodeTestVideo(int width, int height, int frames, int fps, bool withSound) {
  engine::ffmpeg::RouteLogToOurs();
  // Declared before `output`, so that it outlives the I/O context that points to it.
  MemoryFile file;
  OutputContext output;
  Check(avformat_alloc_output_context2(&output.format, nullptr, "mp4", nullptr), "mp4 muxer");
  constexpr int kBufferSize = 1 << 16;
  output.io = avio_alloc_context(static_cast<unsigned char*>(av_malloc(kBufferSize)), kBufferSize, 1, &file,
                                 nullptr, &MemoryFile::Write, &MemoryFile::Seek);
  output.format->pb = output.io;

  const ffmpeg::Codec video = OpenEncoder("mpeg4", *output.format, [&](AVCodecContext& codec) {
    codec.width = width;
    codec.height = height;
    // One tick per picture, so a picture's pts is simply its index.
    codec.time_base = AVRational{1, fps};
    codec.framerate = AVRational{fps, 1};
    codec.pix_fmt = AV_PIX_FMT_YUV420P;
    codec.gop_size = 12;
    codec.max_b_frames = 0;
    // A fixed quantiser instead of a target bit rate.
    codec.flags |= AV_CODEC_FLAG_QSCALE;
    codec.global_quality = FF_QP2LAMBDA * 3;
  });
  AVStream* videoStream = avformat_new_stream(output.format, nullptr);
  // Copied after opening, because only then does the encoder have its header data.
  Check(avcodec_parameters_from_context(videoStream->codecpar, video.get()), "video stream");
  videoStream->time_base = video->time_base;

  // Stays null without sound, which the later tests of `sound` rely on.
  ffmpeg::Codec sound;
  AVStream* soundStream = nullptr;
  if (withSound) {
    sound = OpenEncoder("aac", *output.format, [](AVCodecContext& codec) {
      codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
      codec.sample_rate = 44100;
      codec.ch_layout = AV_CHANNEL_LAYOUT_MONO;
      codec.bit_rate = 64000;
      codec.time_base = AVRational{1, 44100};
    });
    soundStream = avformat_new_stream(output.format, nullptr);
    Check(avcodec_parameters_from_context(soundStream->codecpar, sound.get()), "sound stream");
    soundStream->time_base = sound->time_base;
  }
  // Both streams have to exist before the header is written.
  Check(avformat_write_header(output.format, nullptr), "mp4 header");

  const ffmpeg::Frame picture(av_frame_alloc());
  picture->format = AV_PIX_FMT_YUV420P;
  picture->width = width;
  picture->height = height;
  Check(av_frame_get_buffer(picture.get(), 0), "picture");
  const ffmpeg::Frame tone(av_frame_alloc());
  // As long as the pictures: 10 frames at 25 fps give 17640 samples.
  const int64_t toneSamples = int64_t{44100} * frames / fps;
  int64_t toneWritten = 0;
  if (sound) {
    tone->format = AV_SAMPLE_FMT_FLTP;
    tone->sample_rate = 44100;
    tone->nb_samples = sound->frame_size;
    Check(av_channel_layout_copy(&tone->ch_layout, &sound->ch_layout), "sound");
    Check(av_frame_get_buffer(tone.get(), 0), "sound");
  }
  // One round more than there are pictures: the last writes only the remaining sound.
  for (int index = 0; index <= frames; ++index) {
    // The sound up to this picture's time, so that the muxer gets both streams in step.
    const int64_t soundDue = std::min(toneSamples, int64_t{44100} * index / fps);
    // At 25 fps picture 1 is due at sample 1764, so with encoder frames of 1024 samples two go out
    // before it.
    while (sound && toneWritten < soundDue) {
      // The last frame may be shorter: of 17640 samples, 17 frames of 1024 leave 232.
      tone->nb_samples = static_cast<int>(std::min<int64_t>(sound->frame_size, toneSamples - toneWritten));
      FillTone(*tone, toneWritten);
      tone->pts = toneWritten;
      EncodeAndWrite(*sound, tone.get(), *output.format, *soundStream);
      toneWritten += tone->nb_samples;
    }
    if (index == frames) break;
    DrawPicture(*picture, index, frames);
    picture->pts = index;
    EncodeAndWrite(*video, picture.get(), *output.format, *videoStream);
  }
  // Both encoders are drained before the trailer, or the packets they still hold would be lost.
  EncodeAndWrite(*video, nullptr, *output.format, *videoStream);
  if (sound) EncodeAndWrite(*sound, nullptr, *output.format, *soundStream);
  Check(av_write_trailer(output.format), "mp4 trailer");
  // Empties the I/O buffer into `file`, so that the returned bytes are complete.
  avio_flush(output.io);
  return file.bytes;
}

std::string EncodeTestPng(int width, int height, uint32_t rgba) {
  return engine::EncodePng(BorderedPicture(width, height, rgba));
}

std::string EncodeTestJpeg(int width, int height, uint32_t rgba) {
  return engine::EncodeJpeg(BorderedPicture(width, height, rgba), 90);
}

}  // namespace brimlo::doubles
