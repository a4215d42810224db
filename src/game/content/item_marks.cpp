/*
 * Draws marks into four-channel bitmaps and gives each picture its decal name. Geometric marks and
 * animals are distance functions over a square from -1 to 1, which a painter turns into channel
 * masks, while letters and digits come from rendered text copied in pixel by pixel. In the
 * shape-drawn marks the edge is the ink shape grown by kEdge, so any scaling has to happen before
 * the growing.
 */
#include "game/content/item_marks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "engine/render/shape_painter.h"
#include "engine/render/text_rasterizer.h"
#include "game/content/animal_figures.h"

namespace brimlo {
namespace {

using engine::Shape;
namespace s = engine::shapes;
constexpr float kPi = std::numbers::pi_v<float>;
// How far the edge reaches around the ink, in the decal's units (it spans -1 to 1).
constexpr float kEdge = 0.1f;
// The values index the components of a pixel in Bitmap::At as well as the painter's channels, so
// their order is part of the picture's format.
enum Channel { kInk = 0, kEdgeChannel = 1, kDetail = 2, kInkOverDetail = 3 };

// Shapes must stay further than kEdge inside the square, or the grown edge is cut off. The bolt,
// for example, reaches 0.7 + 0.03, and with its edge 0.83.
Shape GeometricShape(ItemMarkKind kind) {
  switch (kind) {
    case ItemMarkKind::Dot:
      return s::Circle({0, 0}, 0.42f);
    case ItemMarkKind::Circle:
      return s::Ring({0, 0}, 0.5f, 0.14f);
    case ItemMarkKind::Cross:
      return s::Union(s::RoundedBox({0, 0}, {0.62f, 0.15f}, 0.06f),
                      s::RoundedBox({0, 0}, {0.15f, 0.62f}, 0.06f));
    case ItemMarkKind::Stripe:
      return s::Union({s::RoundedBox({0, 0.42f}, {0.62f, 0.11f}, 0.1f),
                       s::RoundedBox({0, 0}, {0.62f, 0.11f}, 0.1f),
                       s::RoundedBox({0, -0.42f}, {0.62f, 0.11f}, 0.1f)});
    case ItemMarkKind::Chevron:
      return s::Stroke({{-0.55f, -0.3f}, {0, 0.28f}, {0.55f, -0.3f}}, 0.16f);
    case ItemMarkKind::Triangle:
      return s::Grow(s::Polygon({{-0.5f, -0.36f}, {0.5f, -0.36f}, {0, 0.5f}}), 0.1f);
    case ItemMarkKind::Square:
      return s::RoundedBox({0, 0}, {0.46f, 0.46f}, 0.1f);
    case ItemMarkKind::Star:
      return s::Grow(s::Star({0, 0.02f}, 5, 0.68f, 0.3f), 0.03f);
    case ItemMarkKind::Wave: {
      // x runs from -0.62 to 0.62 and the sine's angle from -2π to 2π, so the line makes two full
      // waves and ends at height 0 on both sides. The first crest, 0.22 high, comes at i = 4,
      // where x is -0.465.
      std::vector<glm::vec2> points;
      for (int i = 0; i <= 32; ++i) {
        const float x = -0.62f + 1.24f * static_cast<float>(i) / 32;
        points.emplace_back(x, 0.22f * std::sin(x / 1.24f * 4 * kPi));
      }
      return s::Stroke(std::move(points), 0.13f);
    }
    case ItemMarkKind::Heart:
      return s::Heart({0, 0}, 1.35f);
    case ItemMarkKind::Moon:
      return s::Subtract(s::Circle({-0.05f, 0}, 0.6f), s::Circle({0.25f, 0.15f}, 0.5f));
    case ItemMarkKind::Bolt:
      return s::Grow(s::Polygon({{0.18f, 0.7f},
                                 {-0.38f, -0.06f},
                                 {-0.02f, -0.06f},
                                 {-0.2f, -0.7f},
                                 {0.4f, 0.12f},
                                 {0.04f, 0.12f}}),
                     0.03f);
    case ItemMarkKind::Spiral: {
      // The angle grows to 90 * 0.15 = 13.5 radians, a little over two turns, and the radius from
      // 0.05 to about 0.62. Neighbouring turns lie 0.042 * 2π, about 0.26, apart, which has to
      // stay wider than the stroke for the arms to read separately.
      std::vector<glm::vec2> points;
      for (int i = 0; i <= 90; ++i) {
        const float a = static_cast<float>(i) * 0.15f;
        const float r = 0.05f + 0.042f * a;
        points.emplace_back(r * std::cos(a), r * std::sin(a));
      }
      return s::Stroke(std::move(points), 0.075f);
    }
    case ItemMarkKind::Flower: {
      // Petal centres sit 60 degrees apart, the first straight up. They are 0.4 from the middle
      // and so 0.4 from each other, less than two radii of 0.24, so the petals overlap. The centre
      // disc of 0.3 covers the gap that begins inside 0.16.
      std::vector<Shape> petals;
      for (int i = 0; i < 6; ++i) {
        const float a = kPi / 3 * static_cast<float>(i) + kPi / 2;
        petals.push_back(s::Circle({0.4f * std::cos(a), 0.4f * std::sin(a)}, 0.24f));
      }
      petals.push_back(s::Circle({0, 0}, 0.3f));
      return s::Union(std::move(petals));
    }
    case ItemMarkKind::Glyph:
    case ItemMarkKind::Animal:
      break;
  }
  return s::Circle({0, 0}, 0.4f);
}

// The shape drawn `factor` times its size about the centre.
Shape Scaled(Shape shape, float factor) {
  // Dividing the point enlarges the shape, and multiplying the result turns the distance back into
  // the caller's units. Without that, a later Grow would give an edge of the wrong width.
  return [shape = std::move(shape), factor](glm::vec2 p) { return shape(p / factor) * factor; };
}

// Copies a text mask into one channel of the bitmap, its inked box centred.
void PlaceCentred(engine::Bitmap& bitmap, const engine::TextMask& mask, int channel, glm::ivec2 inkCentre) {
  const glm::ivec2 offset = glm::ivec2(bitmap.width / 2, bitmap.height / 2) - inkCentre;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      const int tx = x + offset.x, ty = y + offset.y;
      // Clips a mask larger than the bitmap and leaves the outermost row and column of pixels
      // untouched: at size 128, only 1 to 126 are written.
      if (tx < 1 || ty < 1 || tx >= bitmap.width - 1 || ty >= bitmap.height - 1) continue;
      uint8_t& to = bitmap.At(tx, ty)[channel];
      // Taking the maximum keeps coverage already in the channel where the mask is empty or
      // fainter.
      to = std::max(to, mask.coverage[static_cast<std::size_t>(y) * mask.width + x]);
    }
  }
}

// The middle of the inked part of a mask.
glm::ivec2 InkCentre(const engine::TextMask& mask) {
  // The bounds start inside out, so the first inked pixel sets both, and hi still at -1 means
  // there was none; the mask's middle then serves. Coverage of 64 or less is ignored, so faint
  // fringes do not shift the centre. Ink in columns 10 to 29 gives (10 + 29) / 2 = 19.
  glm::ivec2 lo(mask.width, mask.height), hi(-1);
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x)
      if (mask.coverage[static_cast<std::size_t>(y) * mask.width + x] > 64) {
        lo = glm::min(lo, glm::ivec2(x, y));
        hi = glm::max(hi, glm::ivec2(x, y));
      }
  return hi.x < 0 ? glm::ivec2(mask.width / 2, mask.height / 2) : (lo + hi) / 2;
}

void PaintGlyph(engine::Bitmap& bitmap, char glyph) {
  const std::string text(1, glyph);
  // At size 128 this asks for text of 115 pixels and an outline of 9. The maximum keeps an outline
  // of one pixel when the bitmap is less than 14 high.
  const int pixels = bitmap.height * 9 / 10;
  const int outline = std::max(1, bitmap.height / 14);
  const engine::TextMask ink = engine::RenderText(text, pixels);
  const engine::TextMask edge = engine::RenderText(text, pixels, outline);
  if (ink.Empty()) return;
  const glm::ivec2 centre = InkCentre(ink);
  PlaceCentred(bitmap, ink, kInk, centre);
  // Both masks are centred by the ink's middle. The outlined one is taken to start `outline`
  // pixels further left and up, so the same point lies that much further in; without the shift the
  // edge would sit off the glyph.
  if (!edge.Empty()) PlaceCentred(bitmap, edge, kEdgeChannel, centre + glm::ivec2(outline));
  // 6 and 9 and the like read the wrong way up as an item tumbles: a bar under the glyph says
  // which way is down.
  if (std::string_view("69MWNZ").find(glyph) != std::string_view::npos) {
    engine::ShapePainter painter(bitmap);
    const Shape bar = s::RoundedBox({0, -0.8f}, {0.34f, 0.07f}, 0.07f);
    painter.Mask(s::Grow(bar, kEdge * 0.6f), kEdgeChannel);
    painter.Mask(bar, kInk);
  }
}

}  // namespace

// The name leaves out the colour, as the picture holds only masks. The "glyph:" and "animal:"
// parts keep those marks from sharing a name with a geometric one, and the glyph keeps its case.
std::string MarkDecalName(const ItemMark& mark) {
  switch (mark.kind) {
    case ItemMarkKind::Glyph:
      return std::string("mark:glyph:") + mark.glyph;
    case ItemMarkKind::Animal:
      return "mark:animal:" + mark.animal;
    default: {
      std::string name = MarkName(mark);
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return "mark:" + name;
    }
  }
}

engine::Bitmap PaintMark(const ItemMark& mark, int size) {
  engine::Bitmap bitmap(size, size);
  engine::ShapePainter painter(bitmap);
  switch (mark.kind) {
    case ItemMarkKind::Glyph:
      PaintGlyph(bitmap, mark.glyph);
      break;
    case ItemMarkKind::Animal: {
      // Figures are drawn to the square's edges; a little smaller leaves room for the edge.
      constexpr float kFit = 0.86f;
      AnimalFigure figure = DrawAnimal(mark.animal);
      // Scaling comes before growing, so the edge keeps its full 0.1: a figure that reaches 1
      // shrinks to 0.86 and ends at 0.96 with its edge. Details and dots need the same factor to
      // stay in place on the ink.
      const Shape whole = Scaled(s::Union(figure.ink), kFit);
      painter.Mask(s::Grow(whole, kEdge), kEdgeChannel);
      painter.Mask(whole, kInk);
      for (const Shape& detail : figure.detail) painter.Mask(Scaled(detail, kFit), kDetail);
      for (const Shape& dot : figure.dots) painter.Mask(Scaled(dot, kFit), kInkOverDetail);
      break;
    }
    default: {
      const Shape shape = GeometricShape(mark.kind);
      painter.Mask(s::Grow(shape, kEdge), kEdgeChannel);
      painter.Mask(shape, kInk);
      if (mark.kind == ItemMarkKind::Flower) painter.Mask(s::Circle({0, 0}, 0.14f), kDetail);
      break;
    }
  }
  return bitmap;
}

}  // namespace brimlo
