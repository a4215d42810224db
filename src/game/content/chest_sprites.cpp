#include "game/content/chest_sprites.h"

#include "engine/render/shape_painter.h"
#include "engine/render/sprite_library.h"

namespace brimlo {
namespace {

using engine::Bitmap;
using engine::Shape;
using engine::ShapePainter;
namespace s = engine::shapes;

const glm::vec4 kOutline{0.16f, 0.08f, 0.04f, 1.0f};
const glm::vec4 kGoldTop{1.0f, 0.9f, 0.4f, 1.0f};
const glm::vec4 kGoldBottom{0.85f, 0.55f, 0.1f, 1.0f};
const glm::vec4 kKeyhole{0.2f, 0.1f, 0.05f, 1.0f};

struct Wood {
  glm::vec4 light, dark, inside;
};
const Wood kOak{{0.78f, 0.46f, 0.22f, 1}, {0.52f, 0.28f, 0.12f, 1}, {0.3f, 0.15f, 0.07f, 1}};
const Wood kNight{{0.42f, 0.5f, 0.98f, 1}, {0.24f, 0.24f, 0.66f, 1}, {0.12f, 0.1f, 0.3f, 1}};

void Gold(ShapePainter& p, const Shape& shape) {
  p.FillGradient(shape, kGoldTop, kGoldBottom);
}

// A chest seen from the front: a body with two gold bands and a lock plate, its lid shut on it or
// thrown up behind a heap of coins with sparkles over it. The star chest bears a star on its plate.
void PaintChest(ShapePainter& p, const Wood& wood, bool starred, bool open) {
  const Shape body = s::RoundedBox({0, -0.36f}, {0.82f, 0.4f}, 0.08f);
  const Shape lid =
      open ? s::RoundedBox({0, 0.5f}, {0.78f, 0.2f}, 0.12f) : s::RoundedBox({0, 0.2f}, {0.86f, 0.24f}, 0.16f);
  if (open)
    for (glm::vec3 sparkle :
         {glm::vec3(-0.78f, 0.72f, 0.16f), glm::vec3(0.8f, 0.8f, 0.12f), glm::vec3(0.0f, 0.9f, 0.1f)})
      Gold(p, s::Star({sparkle.x, sparkle.y}, 4, sparkle.z, sparkle.z * 0.35f));
  p.Fill(s::Grow(s::Union(body, lid), 0.06f), kOutline);
  if (open) {
    // The lid's inside, then the coins heaped over the body's rim.
    p.Fill(s::RoundedBox({0, 0.5f}, {0.7f, 0.13f}, 0.08f), wood.inside);
    const Shape heap = s::Union({s::Ellipse({0, 0.02f}, {0.72f, 0.2f}), s::Circle({-0.3f, 0.1f}, 0.2f),
                                 s::Circle({0.28f, 0.12f}, 0.22f), s::Circle({0, 0.2f}, 0.2f)});
    p.Fill(s::Grow(heap, 0.04f), kOutline);
    Gold(p, heap);
    for (glm::vec2 at : {glm::vec2(-0.3f, 0.12f), glm::vec2(0.28f, 0.14f), glm::vec2(0.0f, 0.24f)})
      p.Fill(s::Ring(at, 0.11f, 0.025f), kGoldBottom);
  } else {
    p.FillGradient(lid, wood.light, wood.dark);
  }
  p.FillGradient(body, wood.light, wood.dark);
  // A soft shine along the top of the wood.
  p.Fill(s::RoundedBox({0, -0.08f}, {0.7f, 0.05f}, 0.05f), {1, 1, 1, 0.2f});
  for (float x : {-0.52f, 0.52f}) {
    Gold(p, s::RoundedBox({x, -0.36f}, {0.09f, 0.4f}, 0.02f));
    if (!open) Gold(p, s::RoundedBox({x, 0.2f}, {0.09f, 0.24f}, 0.02f));
  }
  const Shape plate = s::RoundedBox({0, -0.14f}, {0.2f, 0.22f}, 0.06f);
  p.Fill(s::Grow(plate, 0.04f), kOutline);
  Gold(p, plate);
  if (starred) {
    p.Fill(s::Star({0, -0.13f}, 5, 0.16f, 0.07f), kKeyhole);
  } else {
    p.Fill(s::Union(s::Circle({0, -0.08f}, 0.06f), s::RoundedBox({0, -0.18f}, {0.025f, 0.08f}, 0.02f)),
           kKeyhole);
  }
}

engine::SpriteSource Chest(const Wood& wood, bool starred, bool open) {
  engine::SpriteSource source;
  source.width = source.height = 256;
  source.paint = [wood, starred, open](Bitmap& b) {
    ShapePainter p(b);
    PaintChest(p, wood, starred, open);
  };
  return source;
}

// A stretchable card with its corners kept, `top` to `bottom`, a light edge, and for a ready chest a
// warm glow.
engine::SpriteSource Card(glm::vec4 top, glm::vec4 bottom, glm::vec4 edge) {
  engine::SpriteSource source;
  source.width = source.height = 128;
  source.texelsPerUnit = 2.0f;
  source.border = glm::vec4(48.0f);
  source.paint = [top, bottom, edge](Bitmap& b) {
    ShapePainter p(b);
    const float r = 40.0f * p.PixelSize();
    p.Fill(s::RoundedBox({0, 0}, {1, 1}, r), edge);
    p.FillGradient(s::RoundedBox({0, 0}, {1, 1}, r), top, bottom);
    p.Fill(s::Subtract(s::RoundedBox({0, 0}, {1, 1}, r), s::RoundedBox({0, 0}, {0.9f, 0.9f}, r * 0.8f)),
           edge);
  };
  return source;
}

}  // namespace

void RegisterChestSprites(engine::SpriteLibrary& library) {
  library.Register("chest_level", Chest(kOak, false, false));
  library.Register("chest_level_open", Chest(kOak, false, true));
  library.Register("chest_star", Chest(kNight, true, false));
  library.Register("chest_star_open", Chest(kNight, true, true));
  library.Register("chest_bg",
                   Card({0.2f, 0.26f, 0.52f, 1}, {0.14f, 0.18f, 0.4f, 1}, {0.3f, 0.38f, 0.7f, 1}));
  library.Register("chest_bg_ready",
                   Card({0.98f, 0.66f, 0.24f, 1}, {0.86f, 0.36f, 0.12f, 1}, {1.0f, 0.9f, 0.5f, 1}));
  // The bars are the plain pill, tinted by their image.
  const engine::SpriteSource bar = library.Find("bar");
  library.Register("chest_bar", bar);
  library.Register("chest_bar_ready", bar);
}

}  // namespace brimlo
