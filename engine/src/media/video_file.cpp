/*
 * Puts a playable video together from two separate readings of the same file, pictures first and
 * then sound. Without pictures the open fails, with the file's name put before the message; a null
 * sound is passed on and does not stop it.
 */
#include "engine/media/video_file.h"

#include "media/inline_video.h"
#include "media/video_sound.h"
#include "media/worker_video.h"

namespace engine {

std::unique_ptr<VideoFile> VideoFile::Open(const std::filesystem::path& file, VideoDecoding decoding,
                                           const VideoLimits& limits, std::string& error) {
  std::unique_ptr<VideoPictures> pictures = VideoPictures::Open(file, limits, error);
  if (!pictures) {
    error = file.filename().string() + ": " + error;
    return nullptr;
  }
  std::shared_ptr<const AudioClip> sound = DecodeSoundTrack(file, limits.maxSeconds);
  if (decoding == VideoDecoding::Worker)
    return std::make_unique<WorkerVideo>(std::move(pictures), std::move(sound));
  return std::make_unique<InLineVideo>(std::move(pictures), std::move(sound));
}

}  // namespace engine
