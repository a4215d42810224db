#pragma once
#include <cstdint>
#include <string>

namespace brimlo::doubles {

// Media made on the spot for the tests and the screenshots, as the bytes of a file.

// An MP4 file: `frames` pictures of width × height at `fps`, in the mpeg4 codec, each a colour
// field with a bar that moves from frame to frame (so a picture's number can be told from it), and
// with `withSound` an AAC tone of the same length.
std::string EncodeTestVideo(int width, int height, int frames, int fps, bool withSound);
// A PNG and a JPEG of one colour (RGBA; the JPEG drops alpha) with a darker border.
std::string EncodeTestPng(int width, int height, uint32_t rgba);
std::string EncodeTestJpeg(int width, int height, uint32_t rgba);
// The first bytes of a PNG whose header claims width × height: a picture no game should decode.
std::string PngHeaderClaiming(int width, int height);

}  // namespace brimlo::doubles
