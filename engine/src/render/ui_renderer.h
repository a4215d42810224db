#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/text_rasterizer.h"
#include "engine/ui/color.h"
#include "render/atlas_packer.h"
#include "render/draw_stats.h"
#include "render/gl.h"
#include "render/shader_program.h"

namespace engine {

class Canvas;
class Component;
class Image;
class RawImage;
class Runtime;
class SpriteLibrary;
class TextLabel;
struct SpriteSource;

// A corner of a user-interface quad, in screen pixels.
struct UiVertex {
  glm::vec2 position;
  glm::vec2 uv;
  uint8_t colour[4];
  glm::vec2 local;  // 0 to 1 across the image's whole rect, for pie fills
  // x: 0 sprite, 1 text; y: pie fill share, or -1; z: 1 clockwise, -1 not; w: 1 for a texel of
  // straight alpha (a raw image's), 0 for a premultiplied one
  glm::vec4 params;
};
static_assert(sizeof(UiVertex) == 44);

// Draws the user interface over the bound framebuffer: the live particle effects, then every
// canvas, its images, raw images and text labels in hierarchy order, camera canvases before overlay ones.
// Sprites are painted into one atlas and texts rendered into another, so the whole user interface is
// usually one draw call; each raw image has a texture of its own and a draw call of its own between them.
class UiRenderer {
 public:
  UiRenderer(Runtime& runtime, GlFlavour flavour);
  bool Ready() const { return ready_; }
  void Draw(int width, int height, DrawStats& stats);
  // The textures held for raw images: one per raw image drawn lately that is still there.
  std::size_t RawImageTextures() const;
  // Frees what is made again on demand: both atlases start afresh (the next frame paints the
  // sprites and renders the texts it shows; the sprites no longer are painted ahead), and the
  // textures of raw images the last frame did not draw go.
  void ReleaseUnused();
  std::size_t PaintedSprites() const { return placedSprites_.size(); }
  std::size_t RenderedTexts() const { return placedTexts_.size(); }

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
  void DrawRawImage(const RawImage& image);
  void DrawText(const TextLabel& label);
  // The particle effects that are alive, as bursts of sparks.
  void DrawEffects();
  const Placed* Sprite(const std::string& name, const SpriteSource& source);
  // Paints registered sprites ahead of their first draw, for a short while each frame until every
  // one is in the atlas: a screen that first shows its icons (the level's, a chest's) then finds
  // them painted instead of painting them all in its first frame.
  void PaintAhead();
  const Placed* Text(const std::string& text, int pixelSize, LineAlignment lines);
  // The texture showing the raw image's picture, uploaded when the picture changed; 0 for a picture
  // that cannot be shown.
  GLuint RawTexture(const RawImage& image);
  void Emit(const glm::mat4& toScreen, const Quad& quad, const Color& colour, glm::vec2 rectLo,
            glm::vec2 rectSize, const glm::vec4& params);
  void Flush(DrawStats& stats);
  // Empties the text atlas, whose entries are then rendered again as they show.
  void ClearTextAtlas();

  Runtime& runtime_;
  SpriteLibrary& sprites_;
  ShaderProgram program_;
  GlObject array_, vertices_, indices_;
  GlObject spriteTexture_, textTexture_;
  AtlasPacker spritePacker_, textPacker_;
  std::map<std::string, Placed, std::less<>> placedSprites_;
  // How many registered sprites PaintAhead last found all placed.
  std::size_t spritesPaintedAhead_ = 0;
  struct CachedText {
    Placed placed;
    int64_t lastFrame;
  };
  std::map<std::string, CachedText, std::less<>> placedTexts_;
  struct RawImageTexture {
    std::weak_ptr<Component> owner;  // the texture goes when its raw image does
    GlObject texture;
    int width = 0, height = 0;
    uint64_t version = 0;  // of the picture uploaded (or refused)
    int64_t lastFrame = 0;
  };
  std::map<const RawImage*, RawImageTexture> rawTextures_;
  GLint largestTexture_ = 0;
  std::vector<UiVertex> pending_;
  DrawStats* stats_ = nullptr;
  bool ready_ = false;
  bool atlasFullLogged_ = false;
};

}  // namespace engine
