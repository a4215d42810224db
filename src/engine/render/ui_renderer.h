#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/atlas_packer.h"
#include "engine/render/draw_stats.h"
#include "engine/render/gl.h"
#include "engine/render/shader_program.h"
#include "engine/render/text_rasterizer.h"
#include "engine/ui/color.h"

namespace engine {

class Canvas;
class Image;
class Runtime;
class SpriteLibrary;
class TextLabel;
struct SpriteSource;

// A corner of a user-interface quad, in screen pixels.
struct UiVertex {
  glm::vec2 position;
  glm::vec2 uv;
  uint8_t colour[4];
  glm::vec2 local;   // 0 to 1 across the image's whole rect, for pie fills
  glm::vec4 params;  // x: 0 sprite, 1 text; y: pie fill share, or -1; z: 1 clockwise, -1 not
};
static_assert(sizeof(UiVertex) == 44);

// Draws the user interface over the bound framebuffer: the live particle effects, then every
// canvas, its images and text labels in hierarchy order, camera canvases before overlay ones. Sprites are
// painted into one atlas and texts rendered into another, so the whole user interface is usually one draw
// call.
class UiRenderer {
 public:
  UiRenderer(Runtime& runtime, GlFlavour flavour);
  bool Ready() const { return ready_; }
  void Draw(int width, int height, DrawStats& stats);

 private:
  struct Placed {
    glm::vec2 uvMin, uvMax;  // in the atlas
    glm::vec2 size;          // in pixels
  };
  struct Quad {
    glm::vec2 lo, hi;      // in the element's local units
    glm::vec2 uvLo, uvHi;  // in the atlas
  };
  void DrawImage(const Image& image);
  void DrawText(const TextLabel& label);
  // The particle effects that are alive, as bursts of sparks.
  void DrawEffects();
  const Placed* Sprite(const std::string& name, const SpriteSource& source);
  const Placed* Text(const std::string& text, int pixelSize, LineAlignment lines);
  void Emit(const glm::mat4& toScreen, const Quad& quad, const Color& colour, glm::vec2 rectLo,
            glm::vec2 rectSize, const glm::vec4& params);
  void Flush(DrawStats& stats);

  Runtime& runtime_;
  SpriteLibrary& sprites_;
  ShaderProgram program_;
  GlObject array_, vertices_, indices_;
  GlObject spriteTexture_, textTexture_;
  AtlasPacker spritePacker_, textPacker_;
  std::map<std::string, Placed, std::less<>> placedSprites_;
  struct CachedText {
    Placed placed;
    int64_t lastFrame;
  };
  std::map<std::string, CachedText, std::less<>> placedTexts_;
  std::vector<UiVertex> pending_;
  DrawStats* stats_ = nullptr;
  bool ready_ = false;
  bool atlasFullLogged_ = false;
};

}  // namespace engine
