/*
 * Decides how many samples the scene gets, telling software renderers by fragments of the driver's
 * renderer name.
 */
#include "render/edge_smoothing.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {

bool IsSoftwareRenderer(std::string_view rendererName) {
  static constexpr std::array<std::string_view, 8> kSoftware = {
      "llvmpipe",          "softpipe",           "swrast", "software rasterizer", "svga3d", "swiftshader",
      "software renderer", "basic render driver"};
  std::string lower(rendererName);
  // The unsigned char parameter matters: std::tolower is undefined for negative values.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::any_of(kSoftware.begin(), kSoftware.end(),
                     [&lower](std::string_view name) { return lower.find(name) != std::string::npos; });
}

// Auto with 4 samples gives 0 for a name containing "llvmpipe" in any case, and 4 for an unlisted
// one.
int SceneSamples(EdgeSmoothing smoothing, int samples, std::string_view rendererName) {
  const bool smooth = smoothing == EdgeSmoothing::On ||
                      (smoothing == EdgeSmoothing::Auto && !IsSoftwareRenderer(rendererName));
  return smooth ? samples : 0;
}

}  // namespace engine
