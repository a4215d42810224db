#pragma once
#include <string_view>

namespace engine {

// How the scene's edges are smoothed. Multisampling costs a graphics card little, but a software
// renderer two to four times the frame's drawing, so by default it is left to the cards.
enum class EdgeSmoothing {
  Auto,  // multisampled on a graphics card, unsmoothed on a software renderer
  On,    // multisampled on any renderer
  Off,   // never multisampled
};

// Whether GL_RENDERER names a renderer that draws on the processor: Mesa's llvmpipe, softpipe and
// swrast ("Software Rasterizer"), a virtual machine's SVGA3D adapter, SwiftShader, and the desktop systems'
// own software renderers.
bool IsSoftwareRenderer(std::string_view rendererName);

// The samples per pixel the scene is drawn with: `samples` when smoothing (0 otherwise).
int SceneSamples(EdgeSmoothing smoothing, int samples, std::string_view rendererName);

}  // namespace engine
