/*
 * Checks how many samples a scene is drawn with. A driver name is sorted into software or
 * hardware, and that answer matters under Auto alone, while On and Off override it. One table
 * drives both functions, so a new row is tried against the three settings at once.
 */
#include "render/edge_smoothing.h"

#include <gtest/gtest.h>

#include <string_view>

namespace engine {
namespace {

TEST(EdgeSmoothing, SoftwareRenderersAreToldFromGraphicsCardsByTheirNames) {
  // The word LLVM alone proves nothing: the radeonsi row has it and is hardware, the SVGA3D row is
  // software.
  const struct {
    std::string_view name;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa X11 swrast", true},
      {"SVGA3D; build: RELEASE;  LLVM;", true},
      {"Google SwiftShader", true},
      {"Apple Software Renderer", true},
      {"Microsoft Basic Render Driver", true},
      {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"Mali-G78", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsSoftwareRenderer(c.name), c.software) << c.name;
    // With 4 samples asked for, Auto gives 0 for softpipe and 4 for Mali-G78; an empty name counts
    // as hardware.
    EXPECT_EQ(SceneSamples(EdgeSmoothing::Auto, 4, c.name), c.software ? 0 : 4) << c.name;
    EXPECT_EQ(SceneSamples(EdgeSmoothing::On, 4, c.name), 4) << c.name;
    EXPECT_EQ(SceneSamples(EdgeSmoothing::Off, 4, c.name), 0) << c.name;
  }
}

}  // namespace
}  // namespace engine
