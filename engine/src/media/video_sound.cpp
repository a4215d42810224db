/*
 * Decodes a file's sound track in one go into a single block of 16-bit mono samples. Frames come
 * from a stream decoder opened for the sound alone, pass through the resampler and are appended to
 * one vector until the track ends, an error comes or the limit is reached. A video without usable
 * sound is no error for the caller: it gets nullptr and the log tells why.
 */
#include "media/video_sound.h"

#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "media/stream_decoder.h"

namespace engine {
namespace {

ffmpeg::Resampler MonoResampler(const AVCodecContext& codec) {
  AVChannelLayout input{};
  // Without a usable layout the usual one for the channel count is assumed, and a single channel
  // when there is no count.
  if (codec.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || av_channel_layout_check(&codec.ch_layout) == 0) {
    av_channel_layout_default(&input, codec.ch_layout.nb_channels > 0 ? codec.ch_layout.nb_channels : 1);
  } else {
    av_channel_layout_copy(&input, &codec.ch_layout);
  }
  AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
  SwrContext* made = nullptr;
  const int code = swr_alloc_set_opts2(&made, &mono, AV_SAMPLE_FMT_S16, AudioClip::kSampleRate, &input,
                                       codec.sample_fmt, codec.sample_rate, 0, nullptr);
  // swr_alloc_set_opts2 has copied the layout, and a custom one owns memory, so this copy must be
  // freed.
  av_channel_layout_uninit(&input);
  ffmpeg::Resampler resampler(made);
  if (code < 0 || swr_init(resampler.get()) < 0) return nullptr;
  return resampler;
}

// Appends what the resampler gives for `frame` (nullptr: what it still holds) to `samples`.
bool Resample(SwrContext& resampler, const AVFrame* frame, std::vector<int16_t>& samples) {
  const int incoming = frame ? frame->nb_samples : 0;
  const int room = swr_get_out_samples(&resampler, incoming);
  if (room < 0) return false;
  const std::size_t start = samples.size();
  // room is an upper bound, so the vector grows by that much and is cut back to what was made:
  // 1000 samples with room for 520 and 512 made end at 1512.
  samples.resize(start + static_cast<std::size_t>(room));
  auto* out = reinterpret_cast<uint8_t*>(samples.data() + start);
  const int made = swr_convert(&resampler, &out, room,
                               frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr, incoming);
  samples.resize(start + static_cast<std::size_t>(made > 0 ? made : 0));
  return made >= 0;
}

}  // namespace

std::shared_ptr<const AudioClip> DecodeSoundTrack(const std::filesystem::path& file, double maxSeconds) {
  const std::string name = file.filename().string();
  std::string error;
  const auto decoder = ffmpeg::StreamDecoder::Open(file, AVMEDIA_TYPE_AUDIO, error);
  if (!decoder) {
    log::Info("The video {} plays without sound: {}", name, error);
    return nullptr;
  }
  ffmpeg::Resampler resampler = MonoResampler(decoder->Decoder());
  if (!resampler) {
    log::Warning("The video {} plays without sound: its sound cannot be converted", name);
    return nullptr;
  }
  const auto maxSamples = static_cast<std::size_t>(maxSeconds > 0 ? maxSeconds * AudioClip::kSampleRate : 0);
  std::vector<int16_t> samples;
  const ffmpeg::Frame frame(av_frame_alloc());
  int code = 0;
  // Reaching maxSamples leaves code at 0, so neither the flush nor the damage warning below
  // follows.
  while (code == 0 && samples.size() < maxSamples && (code = decoder->Next(*frame)) == 0) {
    const bool converted = Resample(*resampler, frame.get(), samples);
    av_frame_unref(frame.get());
    if (!converted) code = AVERROR_EXTERNAL;
    if (code < 0) break;
  }
  if (code == AVERROR_EOF) Resample(*resampler, nullptr, samples);
  if (code < 0 && code != AVERROR_EOF) {
    log::Warning("The sound of the video {} is damaged after {} samples ({})", name, samples.size(),
                 ffmpeg::ErrorText(code));
  }
  // The last frame or the flush can overshoot the limit.
  if (samples.size() > maxSamples) samples.resize(maxSamples);
  if (samples.empty()) {
    log::Info("The video {} plays without sound: its sound track is empty", name);
    return nullptr;
  }
  return std::make_shared<const AudioClip>(name, std::move(samples));
}

}  // namespace engine
