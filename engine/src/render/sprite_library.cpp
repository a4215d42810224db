/*
 * Keeps sprite sources by name and supplies the built-in ones. A source holds size, border and a
 * paint function; registering it paints nothing yet. The constructor registers the fallback first,
 * and Find relies on it for names it does not know.
 */
#include "engine/render/sprite_library.h"

#include "engine/platform/log.h"
#include "engine/render/shape_painter.h"

namespace engine {
namespace {

SpriteSource Solid() {
  SpriteSource s;
  s.width = s.height = 8;
  s.border = glm::vec4(3.0f);
  s.paint = [](Bitmap& b) { std::fill(b.pixels.begin(), b.pixels.end(), uint8_t{255}); };
  return s;
}

// A rounded rectangle whose corners keep `radius` canvas units however it is stretched.
SpriteSource Rounded(float radius) {
  SpriteSource s;
  s.width = s.height = 128;
  s.texelsPerUnit = 2.0f;
  // The border is in texels: a radius of 28 gives 56 on each side, leaving 16 of the 128 in the
  // middle to stretch.
  const float corner = radius * s.texelsPerUnit;
  s.border = glm::vec4(corner);
  s.paint = [corner](Bitmap& b) {
    ShapePainter painter(b);
    // Texels become painter units: 56 * 2 / 128 = 0.875.
    const float r = corner * painter.PixelSize();
    painter.Fill(shapes::RoundedBox({0, 0}, {1, 1}, r), glm::vec4(1.0f));
  };
  return s;
}

SpriteSource Disc() {
  SpriteSource s;
  s.width = s.height = 128;
  // The radius stops short of 1 by 1.28 pixels, so the soft edge is not cut off by the bitmap.
  s.paint = [](Bitmap& b) { ShapePainter(b).Fill(shapes::Circle({0, 0}, 0.98f), glm::vec4(1.0f)); };
  return s;
}

}  // namespace

SpriteLibrary::SpriteLibrary(Runtime& /*runtime*/) {
  Register(kFallback, Solid());
  Register("panel", Rounded(28));
  Register("bar", Rounded(15));
  Register("circle", Disc());
}

void SpriteLibrary::Register(const std::string& name, SpriteSource source) {
  // A name registered again replaces its earlier source.
  sources_[name] = std::move(source);
}

const SpriteSource& SpriteLibrary::Find(std::string_view name) {
  auto it = sources_.find(name);
  if (it != sources_.end()) return it->second;
  // The insertion succeeds only the first time, so each missing name is logged once, not on every
  // lookup.
  if (complained_.emplace(name).second)
    log::Warning("No sprite is registered as '{}'; drawing a plain rectangle", name);
  return sources_.at(kFallback);
}

}  // namespace engine
