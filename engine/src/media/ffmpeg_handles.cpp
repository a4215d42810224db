/*
 * Turns an FFmpeg error code into text through a fixed buffer.
 */
#include "media/ffmpeg_handles.h"

namespace engine::ffmpeg {

std::string ErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

}  // namespace engine::ffmpeg
