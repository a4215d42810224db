/*
 * Turns particle effects, images, raw images and text labels into quads that Emit queues in
 * pending_, and Flush sends the queue to the graphics card as one draw call. Draw leads each
 * frame: it binds the sprite atlas to texture unit 0 and the text atlas to unit 1, then queues
 * everything from back to front. A flush comes early when a bound texture has to change, which is
 * the case around a raw image and when the text atlas is full. The methods rely on unit 0 being
 * active between calls, and on stats_ being set while Draw runs.
 */
#include "render/ui_renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>

#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/render/text_rasterizer.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_effect.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_rect.h"
#include "render/shader_sources.h"
#include "ui/ui_draw_order.h"

namespace engine {
namespace {

constexpr int kSpriteAtlasWidth = 2048;
constexpr int kSpriteAtlasHeight = 1024;
constexpr int kTextAtlasSize = 2048;
// Linear filtering blends in texels just past an entry's edge, so without a gap neighbouring
// entries would bleed into each other.
constexpr int kAtlasGap = 4;
// How long a frame spends painting sprites ahead of their first draw.
constexpr std::chrono::microseconds kPaintAheadBudget{2000};
// A text not drawn for this many frames gives up its place in the cache, a raw image its texture.
constexpr int64_t kKeepFrames = 120;
// A larger label is rasterized at this size and stretched by its quad, since DrawText derives the
// quad from the font size.
constexpr int kLargestText = 480;

const void* Offset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

uint8_t Unorm(float value) {
  return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// A texture of that size filled with `texels`, filtered linearly without mipmaps and clamped to its
// edges; left bound to the active unit.
GlObject MakeTexture(GLenum format, int width, int height, const void* texels) {
  GlObject texture(GlObject::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, texture.Id());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : GL_RGBA8, width, height, 0, format,
               GL_UNSIGNED_BYTE, texels);
  // The default minifying filter expects mipmaps; with none uploaded the texture would count as
  // incomplete and not show.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

GlObject MakeAtlas(GLenum format, int width, int height, int bytesPerTexel) {
  // Cleared so that the gaps between entries are empty.
  const std::vector<uint8_t> zeros(static_cast<std::size_t>(width) * height * bytesPerTexel, 0);
  return MakeTexture(format, width, height, zeros.data());
}

// Screen pixels per local unit along each axis of an element.
glm::vec2 PixelsPerUnit(const glm::mat4& toScreen) {
  // The length of a matrix column is the scale along that axis whatever the rotation: a column of
  // (0, 2), a quarter turn at double size, still gives 2.
  return {glm::length(glm::vec2(toScreen[0])), glm::length(glm::vec2(toScreen[1]))};
}

}  // namespace

UiRenderer::UiRenderer(Runtime& runtime, GlFlavour flavour)
    : runtime_(runtime),
      sprites_(runtime.Module<SpriteLibrary>()),
      spritePacker_(kSpriteAtlasWidth, kSpriteAtlasHeight, kAtlasGap),
      textPacker_(kTextAtlasSize, kTextAtlasSize, kAtlasGap) {
  // After a failed build ready_ stays false, and Draw then returns at once.
  if (!program_.Build(flavour, "user interface", shaders::kUiVertex, shaders::kUiFragment)) return;
  array_ = GlObject(GlObject::Kind::VertexArray);
  vertices_ = GlObject(GlObject::Kind::Buffer);
  indices_ = GlObject(GlObject::Kind::Buffer);
  glBindVertexArray(array_.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
  // The vertex array remembers this element buffer binding, so Flush need not bind indices_ again.
  // The GL_ARRAY_BUFFER binding is not remembered, and Flush does repeat that one.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Id());
  constexpr GLsizei kStride = sizeof(UiVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  // Normalized, so that a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, Offset(offsetof(UiVertex, colour)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(UiVertex, local)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(UiVertex, params)));
  glBindVertexArray(0);
  spriteTexture_ = MakeAtlas(GL_RGBA, kSpriteAtlasWidth, kSpriteAtlasHeight, 4);
  textTexture_ = MakeAtlas(GL_RED, kTextAtlasSize, kTextAtlasSize, 1);
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture_);
  program_.Use();
  glUniform1i(program_.Uniform("uSprites"), 0);
  glUniform1i(program_.Uniform("uText"), 1);
  ready_ = !LogGlErrors("setting up the user-interface renderer");
}

// Looks the sprite up by name and, the first time, paints it, finds room for it and uploads it.
// The pointer returned stays valid until placedSprites_ is cleared, because a std::map does not
// move its entries when others are added.
const UiRenderer::Placed* UiRenderer::Sprite(const std::string& name, const SpriteSource& source) {
  auto it = placedSprites_.find(name);
  if (it != placedSprites_.end()) return &it->second;
  Bitmap painted(source.width, source.height);
  if (source.paint) source.paint(painted);
  const auto at = spritePacker_.Place(painted.width, painted.height);
  if (!at) {
    // The flag limits this to one warning and also ends PaintAhead's attempts, until ReleaseUnused
    // resets it.
    if (!atlasFullLogged_) log::Warning("The sprite atlas is full; sprite '{}' is not drawn", name);
    atlasFullLogged_ = true;
    return nullptr;
  }
  glBindTexture(GL_TEXTURE_2D, spriteTexture_.Id());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Only the newly reserved area is written, so quads already queued from other parts of the atlas
  // need no flush first.
  glTexSubImage2D(GL_TEXTURE_2D, 0, at->x, at->y, painted.width, painted.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  painted.pixels.data());
  const glm::vec2 atlas(kSpriteAtlasWidth, kSpriteAtlasHeight);
  // A 64 x 32 sprite placed at (512, 256) gets uvMin (0.25, 0.25) and uvMax (0.28125, 0.28125).
  const Placed placed{glm::vec2(*at) / atlas,
                      (glm::vec2(*at) + glm::vec2(painted.width, painted.height)) / atlas,
                      glm::vec2(painted.width, painted.height)};
  return &placedSprites_.emplace(name, placed).first->second;
}

void UiRenderer::PaintAhead() {
  const auto& sources = sprites_.Sources();
  // Comparing counts makes a newly registered sprite start the search again, while a finished pass
  // costs nothing per frame.
  if (spritesPaintedAhead_ == sources.size() || atlasFullLogged_) return;
  const auto until = std::chrono::steady_clock::now() + kPaintAheadBudget;
  for (const auto& [name, source] : sources) {
    if (placedSprites_.contains(name)) continue;
    // The clock is read before each sprite, not during it, so one slow sprite can overrun the
    // budget. Returning here leaves the count as it was, and the next frame goes on with the
    // sprites not yet placed.
    if (std::chrono::steady_clock::now() >= until || !Sprite(name, source)) return;
  }
  spritesPaintedAhead_ = sources.size();
}

const UiRenderer::Placed* UiRenderer::Text(const std::string& text, int pixelSize, LineAlignment lines) {
  // Size and alignment come first, as numbers, so a '|' within the text cannot make two different
  // keys equal.
  const std::string key = fmt::format("{}|{}|{}", pixelSize, static_cast<int>(lines), text);
  const int64_t frame = runtime_.Time().frameCount;
  auto it = placedTexts_.find(key);
  if (it != placedTexts_.end()) {
    // Each use renews the entry; Draw drops those whose frame has fallen too far behind.
    it->second.lastFrame = frame;
    return &it->second.placed;
  }
  const TextMask mask = RenderText(text, pixelSize, 0, lines);
  if (mask.Empty()) return nullptr;
  auto at = textPacker_.Place(mask.width, mask.height);
  if (!at) {
    // Full: draw what is queued with the atlas as it is, then start it afresh.
    Flush(*stats_);
    // This invalidates every Placed pointer an earlier call returned, so callers must finish with
    // one text before asking for the next.
    ClearTextAtlas();
    at = textPacker_.Place(mask.width, mask.height);
    // Even the empty atlas has no room for this mask, so the text is not drawn.
    if (!at) return nullptr;
  }
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, textTexture_.Id());
  // Mask rows follow each other without padding. With the default alignment of 4, a mask 5 texels
  // wide would be read as 8 bytes per row and come out skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, at->x, at->y, mask.width, mask.height, GL_RED, GL_UNSIGNED_BYTE,
                  mask.coverage.data());
  // Unit 0 must be active again, as sprite and raw image textures are bound to whichever unit is
  // current.
  glActiveTexture(GL_TEXTURE0);
  const glm::vec2 atlas(kTextAtlasSize);
  const glm::vec2 size(mask.width, mask.height);
  const Placed placed{glm::vec2(*at) / atlas, (glm::vec2(*at) + size) / atlas, size};
  return &placedTexts_.emplace(key, CachedText{placed, frame}).first->second.placed;
}

void UiRenderer::ClearTextAtlas() {
  textPacker_.Clear();
  placedTexts_.clear();
  // Made on the text's unit, so that the sprites' stays as it is.
  glActiveTexture(GL_TEXTURE1);
  // MakeAtlas leaves the new texture bound, so texts queued after a clear in mid-frame sample it
  // without another bind.
  textTexture_ = MakeAtlas(GL_RED, kTextAtlasSize, kTextAtlasSize, 1);
  glActiveTexture(GL_TEXTURE0);
}

// Must be called between frames: Draw ends with an empty queue, whereas quads still waiting would
// point into atlases that are gone.
void UiRenderer::ReleaseUnused() {
  ClearTextAtlas();
  // The packer and the map are emptied together, or a remaining entry would refer to room that is
  // given out again.
  spritePacker_.Clear();
  placedSprites_.clear();
  // Matching the current count keeps PaintAhead idle until another sprite is registered.
  spritesPaintedAhead_ = sprites_.Sources().size();
  atlasFullLogged_ = false;
  glActiveTexture(GL_TEXTURE0);
  spriteTexture_ = MakeAtlas(GL_RGBA, kSpriteAtlasWidth, kSpriteAtlasHeight, 4);
  const int64_t lastFrame = runtime_.Time().frameCount;
  std::erase_if(rawTextures_, [lastFrame](const auto& entry) { return entry.second.lastFrame < lastFrame; });
}

GLuint UiRenderer::RawTexture(const RawImage& image) {
  RawImageTexture& entry = rawTextures_[&image];
  // A new entry, or one left by a destroyed raw image at the same address, starts afresh.
  if (entry.owner.expired()) {
    entry = RawImageTexture{};
    entry.owner = image.WeakSelf();
  }
  // Set before the version check, so an unchanged picture also counts as shown and keeps its
  // texture.
  entry.lastFrame = runtime_.Time().frameCount;
  // A refused picture stops here too while its version stays the same, without being checked
  // again.
  if (entry.version == image.Version()) return entry.texture.Id();
  // A version without a texture means the last picture was refused, so a run of bad pictures is
  // logged once and not for each one.
  const bool refusedBefore = entry.version != 0 && !entry.texture;
  entry.version = image.Version();
  const Bitmap& picture = *image.Picture();
  // The byte count must match exactly, as the upload reads width * height * 4 bytes: 100 x 50
  // needs 20000. Widening to size_t before multiplying avoids integer overflow.
  const bool whole = picture.width > 0 && picture.height > 0 &&
                     picture.pixels.size() == static_cast<std::size_t>(picture.width) * picture.height * 4;
  if (!whole || picture.width > largestTexture_ || picture.height > largestTexture_) {
    if (!refusedBefore)
      log::Warning("A raw image's picture of {} x {} with {} bytes cannot be shown (at most {} a side)",
                   picture.width, picture.height, picture.pixels.size(), largestTexture_);
    entry.texture.Reset();
    return 0;
  }
  if (entry.texture && entry.width == picture.width && entry.height == picture.height) {
    // A video's next picture: the texture stays, only its texels change.
    glBindTexture(GL_TEXTURE_2D, entry.texture.Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels.data());
  } else {
    entry.texture = MakeTexture(GL_RGBA, picture.width, picture.height, picture.pixels.data());
    entry.width = picture.width;
    entry.height = picture.height;
  }
  return entry.texture.Id();
}

std::size_t UiRenderer::RawImageTextures() const {
  // An entry whose picture was refused stays in the map without a texture and is not counted.
  return static_cast<std::size_t>(
      std::count_if(rawTextures_.begin(), rawTextures_.end(),
                    [](const auto& entry) { return static_cast<bool>(entry.second.texture); }));
}

void UiRenderer::Emit(const glm::mat4& toScreen, const Quad& quad, const Color& colour, glm::vec2 rectLo,
                      glm::vec2 rectSize, const glm::vec4& params) {
  // The corners go round the quad, and uvs follows the same order; the triangle indices in Flush
  // depend on it.
  const glm::vec2 corners[4] = {quad.lo, {quad.hi.x, quad.lo.y}, quad.hi, {quad.lo.x, quad.hi.y}};
  const glm::vec2 uvs[4] = {quad.uvLo, {quad.uvHi.x, quad.uvLo.y}, quad.uvHi, {quad.uvLo.x, quad.uvHi.y}};
  const uint8_t rgba[4] = {Unorm(colour.r), Unorm(colour.g), Unorm(colour.b), Unorm(colour.a)};
  for (int k = 0; k < 4; ++k) {
    UiVertex v;
    v.position = glm::vec2(toScreen * glm::vec4(corners[k], 0.0f, 1.0f));
    v.uv = uvs[k];
    std::copy(rgba, rgba + 4, v.colour);
    // Measured against the whole rect rather than this quad, so the cells of a sliced image share
    // one pie. In a rect from -50 to 50, a corner at 0 gives 0.5. A rect without area takes the
    // middle instead of dividing by zero.
    v.local = rectSize.x > 0 && rectSize.y > 0 ? (corners[k] - rectLo) / rectSize : glm::vec2(0.5f);
    v.params = params;
    pending_.push_back(v);
  }
}

void UiRenderer::DrawImage(const Image& image) {
  const UiRect* rect = image.Layout();
  if (!rect) return;
  const Color colour = image.EffectiveColor();
  const float fill = image.Fill();
  // Tested before the sprite is fetched, so an invisible image does not cause a sprite to be
  // painted.
  if (colour.a <= 0 || fill <= 0) return;
  const SpriteSource& source = sprites_.Find(image.sprite);
  // Unregistered names are all placed under the fallback's name and so share one atlas entry.
  const Placed* sprite = Sprite(sprites_.Has(image.sprite) ? image.sprite : SpriteLibrary::kFallback, source);
  if (!sprite) return;

  const glm::vec2 size = rect->Size();
  // The pivot is the local origin: a 200 x 50 rect with its pivot at (0.5, 0.5) spans -100 to 100
  // and -25 to 25.
  const glm::vec2 lo = -size * rect->Pivot(), hi = lo + size;
  const glm::mat4 toScreen = rect->GetTransform().LocalToWorld();

  // The nine cells of the sprite: its borders keep their size, shrunk only when the rect is smaller.
  const glm::vec2 uvPerTexel = (sprite->uvMax - sprite->uvMin) / sprite->size;
  glm::vec2 nearBorder(source.border.x, source.border.y), farBorder(source.border.z, source.border.w);
  // Borders are given in texels: 20 texels at 2 texels per unit take 10 local units.
  glm::vec2 nearUnits = nearBorder / source.texelsPerUnit, farUnits = farBorder / source.texelsPerUnit;
  for (int axis = 0; axis < 2; ++axis) {
    const float total = nearUnits[axis] + farUnits[axis];
    // Borders of 30 and 10 units in a rect 20 wide are halved to 15 and 5. The middle cell then
    // has no width and is skipped below.
    if (total > size[axis] && total > 0) {
      nearUnits[axis] *= size[axis] / total;
      farUnits[axis] *= size[axis] / total;
    }
  }
  const float xs[4] = {lo.x, lo.x + nearUnits.x, hi.x - farUnits.x, hi.x};
  const float ys[4] = {lo.y, lo.y + nearUnits.y, hi.y - farUnits.y, hi.y};
  // The texture side uses the unshrunk borders, so a shrunk border still shows its whole picture.
  const float us[4] = {sprite->uvMin.x, sprite->uvMin.x + nearBorder.x * uvPerTexel.x,
                       sprite->uvMax.x - farBorder.x * uvPerTexel.x, sprite->uvMax.x};
  const float vs[4] = {sprite->uvMin.y, sprite->uvMin.y + nearBorder.y * uvPerTexel.y,
                       sprite->uvMax.y - farBorder.y * uvPerTexel.y, sprite->uvMax.y};

  // A bar fill shows part of the rect, cut out of the whole picture rather than squeezed into it.
  glm::vec2 clipLo = lo, clipHi = hi;
  glm::vec4 params(0.0f, -1.0f, 1.0f, 0.0f);
  if (image.type == Image::Type::Filled) {
    switch (image.fillMethod) {
      // With x from -100 to 100 and a fill of 0.25, the visible part is -100 to -50, or 50 to 100
      // when reversed.
      case FillMethod::Horizontal:
        if (image.fillReversed)
          clipLo.x = hi.x - size.x * fill;
        else
          clipHi.x = lo.x + size.x * fill;
        break;
      case FillMethod::Vertical:
        // Local y grows downwards like the screen's: filling upwards keeps the bottom edge.
        if (image.fillReversed)
          clipHi.y = lo.y + size.y * fill;
        else
          clipLo.y = hi.y - size.y * fill;
        break;
      case FillMethod::Radial360:
        // A pie is not clipped here; its share and direction go to the shader along with each
        // corner's place in the rect.
        params.y = fill;
        // Reversing turns the direction round, so the pie runs clockwise when exactly one of the
        // two flags is set.
        params.z = image.fillClockwise != image.fillReversed ? 1.0f : -1.0f;
        break;
    }
  }
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      Quad cell{{xs[column], ys[row]},
                {xs[column + 1], ys[row + 1]},
                {us[column], vs[row]},
                {us[column + 1], vs[row + 1]}};
      // A sprite without borders has empty outer cells; skipping them also keeps span from being
      // zero below.
      if (cell.hi.x <= cell.lo.x || cell.hi.y <= cell.lo.y) continue;
      Quad cut = cell;
      cut.lo = glm::max(cell.lo, clipLo);
      cut.hi = glm::min(cell.hi, clipHi);
      if (cut.hi.x <= cut.lo.x || cut.hi.y <= cut.lo.y) continue;
      const glm::vec2 span = cell.hi - cell.lo;
      // Texture coordinates are cut in the same proportion: a cell from 0 to 100 clipped at 25
      // ends a quarter of the way through its texture range.
      cut.uvLo = glm::mix(cell.uvLo, cell.uvHi, (cut.lo - cell.lo) / span);
      cut.uvHi = glm::mix(cell.uvLo, cell.uvHi, (cut.hi - cell.lo) / span);
      Emit(toScreen, cut, colour, lo, size, params);
    }
  }
}

void UiRenderer::DrawRawImage(const RawImage& image) {
  const UiRect* rect = image.Layout();
  if (!rect || !image.Picture()) return;
  const Color colour = image.EffectiveColor();
  if (colour.a <= 0) return;
  const glm::mat4 toScreen = rect->GetTransform().LocalToWorld();
  const glm::vec2 pixelsPerUnit = PixelsPerUnit(toScreen);
  // The fitted rect is divided by both values further down.
  if (pixelsPerUnit.x <= 0 || pixelsPerUnit.y <= 0) return;
  // What came before in the hierarchy is drawn first (and before an upload binds another texture),
  // what comes after over it.
  Flush(*stats_);
  const GLuint texture = RawTexture(image);
  // A refused picture returns before any bind, so the sprite atlas is still in place for what
  // follows.
  if (!texture) return;

  const glm::vec2 size = rect->Size();
  const glm::vec2 lo = -size * rect->Pivot(), hi = lo + size;
  // Fitted in pixels, so that the picture keeps its proportions on the screen in a scaled element.
  const Bitmap& picture = *image.Picture();
  const ScreenRect drawn = RawImage::Fitted({lo * pixelsPerUnit, hi * pixelsPerUnit},
                                            glm::vec2(picture.width, picture.height), image.fit);
  // Needed even after RawTexture, which does not bind a texture whose picture is unchanged. It
  // takes the sprite atlas's place on unit 0.
  glBindTexture(GL_TEXTURE_2D, texture);
  Emit(toScreen, {drawn.min / pixelsPerUnit, drawn.max / pixelsPerUnit, glm::vec2(0.0f), glm::vec2(1.0f)},
       colour, lo, size, {0.0f, -1.0f, 1.0f, 1.0f});
  // Drawn at once, while its texture is bound; the sprite atlas then returns for the quads that
  // follow.
  Flush(*stats_);
  glBindTexture(GL_TEXTURE_2D, spriteTexture_.Id());
}

void UiRenderer::DrawText(const TextLabel& label) {
  const UiRect* rect = label.Layout();
  if (!rect || label.Text().empty()) return;
  const Color colour = label.EffectiveColor();
  if (colour.a <= 0) return;
  const glm::mat4 toScreen = rect->GetTransform().LocalToWorld();
  const glm::vec2 pixelsPerUnit = PixelsPerUnit(toScreen);
  if (pixelsPerUnit.y <= 0) return;
  float pixels = label.fontSize * pixelsPerUnit.y;
  // Texts that grow and shrink in an animation are rendered at a few sizes, not at every one.
  if (pixels > 32) pixels = std::round(pixels / 4) * 4;
  // A text of 50.3 pixels has been rounded to 52 here. The quad is sized from the font size, so
  // this changes the sharpness and not the size on screen.
  const int pixelSize = std::clamp(static_cast<int>(std::lround(pixels)), 1, kLargestText);
  // This also drops sizes of zero or below, which the clamp has raised to 1.
  if (pixelSize < 4) return;
  const int alignment = static_cast<int>(label.alignment);
  // The alignment values must run row by row through a 3 x 3 grid: 5 gives column 2 and row 1, the
  // right edge at middle height.
  const int column = alignment % 3, row = alignment / 3;
  // The lines of a text of several stand in their block as the block stands in the rect.
  const LineAlignment lines = column == 0   ? LineAlignment::Left
                              : column == 1 ? LineAlignment::Centre
                                            : LineAlignment::Right;
  const Placed* text = Text(label.Text(), pixelSize, lines);
  if (!text) return;

  const glm::vec2 size = rect->Size();
  const glm::vec2 lo = -size * rect->Pivot(), hi = lo + size;
  // Converts mask pixels back to local units, which undoes the rounding and the size limit: 104
  // pixels rendered at size 52 for a font size of 20 are 40 units.
  const glm::vec2 extent = text->size / glm::vec2(pixelSize) * label.fontSize;
  const float x = column == 0 ? lo.x : column == 1 ? (lo.x + hi.x - extent.x) / 2 : hi.x - extent.x;
  const float y = row == 0 ? lo.y : row == 1 ? (lo.y + hi.y - extent.y) / 2 : hi.y - extent.y;
  const glm::vec4 params(1.0f, -1.0f, 1.0f, 0.0f);
  // A soft drop shadow keeps light text readable over the bright scene.
  const glm::vec2 drop(0.0f, label.fontSize * 0.06f);
  // The shadow's alpha follows the label's, so both fade together.
  const Color shadow{0.0f, 0.0f, 0.05f, colour.a * 0.35f};
  // Queued before the text itself, as later quads cover earlier ones.
  Emit(toScreen, {glm::vec2(x, y) + drop, glm::vec2(x, y) + extent + drop, text->uvMin, text->uvMax}, shadow,
       lo, size, params);
  Emit(toScreen, {glm::vec2(x, y), glm::vec2(x, y) + extent, text->uvMin, text->uvMax}, colour, lo, size,
       params);
}

void UiRenderer::DrawEffects() {
  const Camera* camera = Camera::Main(runtime_);
  const SpriteSource& spark = sprites_.Find("circle");
  const Placed* sprite = Sprite("circle", spark);
  if (!sprite) return;
  const float screenHeight = static_cast<float>(runtime_.Module<Screen>().Height());
  for (const ParticleEffect* effect : runtime_.FindObjectsOfType<ParticleEffect>()) {
    if (!effect->Enabled() || !effect->IsAlive() || effect->duration <= 0) continue;
    // An effect in the user interface sits at its rect's pivot; one in the world where the camera
    // sees its object.
    glm::vec2 at;
    if (const UiRect* rect = effect->Object().GetComponent<UiRect>()) {
      at = rect->Position();
    } else {
      // Without a main camera only the effects in the world are left out.
      if (!camera) continue;
      const glm::vec3 seen = camera->WorldToScreenPoint(effect->GetTransform().Position());
      // A depth of zero or less means the object is not in front of the camera.
      if (seen.z <= 0) continue;
      at = glm::vec2(seen);
    }
    const float t = std::clamp(static_cast<float>(effect->Time() / effect->duration), 0.0f, 1.0f);
    // A burst of sparks flying out and fading, spread by the golden angle so none overlap.
    constexpr int kSparks = 14;
    for (int i = 0; i < kSparks; ++i) {
      const float angle = 2.39996f * static_cast<float>(i);
      // The sparks form three rings, at 3.5, 6.5 and 9.5 percent of the screen height.
      const float reach = (0.035f + 0.03f * static_cast<float>(i % 3)) * screenHeight;
      // The last factor starts fast and slows down: at t = 0.5 a spark has covered 0.75 of its
      // way.
      const glm::vec2 centre =
          at + glm::vec2(std::cos(angle), std::sin(angle)) * reach * (1 - (1 - t) * (1 - t));
      const float radius = screenHeight * 0.008f * (1.2f - t) * (i % 2 ? 1.0f : 1.5f);
      const Color colour = i % 3 ? Color{1.0f, 0.9f, 0.45f, 1 - t} : Color{1, 1, 1, 1 - t};
      // The positions are screen pixels already, hence the identity matrix.
      Emit(glm::mat4(1.0f), {centre - radius, centre + radius, sprite->uvMin, sprite->uvMax}, colour,
           centre - radius, glm::vec2(2 * radius), {0.0f, -1.0f, 1.0f, 0.0f});
    }
  }
}

// Draws with whatever textures are bound at this moment, so it must run before a binding changes
// that queued quads rely on.
void UiRenderer::Flush(DrawStats& stats) {
  if (pending_.empty()) return;
  const std::size_t quads = pending_.size() / 4;
  std::vector<uint32_t> indices;
  indices.reserve(quads * 6);
  // Two triangles share each quad's diagonal: quad 1 owns vertices 4 to 7 and gets the indices 4,
  // 5, 6, 4, 6, 7.
  for (uint32_t q = 0; q < quads; ++q)
    for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + k);
  glBindVertexArray(array_.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pending_.size() * sizeof(UiVertex)), pending_.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
  // Left bound, the vertex array would take on an element buffer that other code binds.
  glBindVertexArray(0);
  pending_.clear();
  ++stats.total;
}

void UiRenderer::Draw(int width, int height, DrawStats& stats) {
  if (!ready_) return;
  // Text and DrawRawImage flush in the middle of the frame and reach the statistics through this
  // pointer.
  stats_ = &stats;
  // The partition below is stable, so canvases keep their order within each of the two groups.
  std::vector<Canvas*> canvases = CanvasesInDrawOrder(runtime_);
  // Canvases at the camera's plane belong with the scene, under the overlays.
  std::stable_partition(canvases.begin(), canvases.end(),
                        [](const Canvas* c) { return c->renderMode == RenderMode::ScreenSpaceCamera; });

  program_.Use();
  glUniform2f(program_.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, spriteTexture_.Id());
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, textTexture_.Id());
  glActiveTexture(GL_TEXTURE0);
  PaintAhead();
  // Depth comes from the drawing order alone, so nothing may be rejected by the depth buffer.
  glDisable(GL_DEPTH_TEST);
  // A mirrored element reverses the winding of its quads, and culling could then drop them.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The factors expect premultiplied colour: half-transparent white arrives as 0.5 in all four
  // channels and is added to half of what lies below.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Effects burst over the scene, under the panels.
  DrawEffects();
  for (const Canvas* canvas : canvases) {
    for (const Graphic* graphic : GraphicsInDrawOrder(*canvas)) {
      if (const auto* image = dynamic_cast<const Image*>(graphic))
        DrawImage(*image);
      else if (const auto* raw = dynamic_cast<const RawImage*>(graphic))
        DrawRawImage(*raw);
      else if (const auto* label = dynamic_cast<const TextLabel*>(graphic))
        DrawText(*label);
    }
  }
  // The remaining quads must be drawn before the clean-up below deletes any texture.
  Flush(stats);
  glDisable(GL_BLEND);
  // Texts that have not shown for a while leave the cache; their room comes back when it fills.
  const int64_t frame = runtime_.Time().frameCount;
  // A text last drawn in frame 100 is kept through frame 220 and dropped in frame 221.
  std::erase_if(placedTexts_,
                [frame](const auto& entry) { return frame - entry.second.lastFrame > kKeepFrames; });
  // So do the textures of raw images that are gone or have not shown for a while.
  std::erase_if(rawTextures_, [frame](const auto& entry) {
    return entry.second.owner.expired() || frame - entry.second.lastFrame > kKeepFrames;
  });
  stats_ = nullptr;
}

}  // namespace engine
