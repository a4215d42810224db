/*
 * Paints antialiased pictures on the CPU from signed distance functions. A Shape returns the
 * distance from a point to its edge, negative inside; the builders make basic shapes, and the
 * combinators wrap them into larger ones by value. ShapePainter evaluates a Shape at each pixel
 * centre, in coordinates where y points up and the bitmap's shorter side spans -1 to 1, and Cover
 * turns the distance into coverage. The painting methods differ only in what they do with that
 * coverage.
 */
#include "engine/render/shape_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace shapes {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Clamping t keeps the nearest point on the segment; when a equals b it is the distance to that
// point.
float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  const float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - a - ab * t);
}

}  // namespace

Shape Circle(glm::vec2 centre, float radius) {
  return [=](glm::vec2 p) { return glm::length(p - centre) - radius; };
}

Shape Ellipse(glm::vec2 centre, glm::vec2 radii) {
  // Scaled circle distance, corrected by the gradient so edges stay one pixel soft.
  return [=](glm::vec2 p) {
    // Both radii must be non-zero. For radii (2, 1) and a point 4 to the right of the centre, k is
    // 2 and the gradient 0.5, so the distance is (2 - 1) / 0.5 = 2.
    const glm::vec2 q = (p - centre) / radii;
    const float k = glm::length(q);
    // At the centre the gradient would divide by zero; the nearest edge is the smaller radius
    // away.
    if (k == 0) return -std::min(radii.x, radii.y);
    const float gradient = glm::length(q / (radii * k));
    return (k - 1.0f) / gradient;
  };
}

Shape RoundedBox(glm::vec2 centre, glm::vec2 halfSize, float cornerRadius) {
  // A corner cannot be rounder than the box's shorter half side.
  const float r = std::min({cornerRadius, halfSize.x, halfSize.y});
  return [=](glm::vec2 p) {
    // q is measured from the box shrunk by r. Its positive part gives the distance outside, the
    // larger coordinate the depth inside, and taking r off again rounds the corners.
    const glm::vec2 q = glm::abs(p - centre) - halfSize + r;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
  };
}

Shape Polygon(std::vector<glm::vec2> corners) {
  return [corners = std::move(corners)](glm::vec2 p) {
    float distance = 1e9f;
    bool inside = false;
    // j trails i by one, so the first edge joins the last corner to the first and closes the
    // outline. Without corners the loop does not run and the huge distance paints nothing. The
    // crossing test takes only edges whose ends lie on different sides of p.y, so a horizontal
    // edge never reaches its division.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      const glm::vec2 a = corners[j], b = corners[i];
      distance = std::min(distance, SegmentDistance(p, a, b));
      // Crossings of a ray towards +x decide inside from outside for any simple polygon.
      if ((b.y > p.y) != (a.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside ? -distance : distance;
  };
}

Shape Stroke(std::vector<glm::vec2> points, float halfWidth) {
  return [points = std::move(points), halfWidth](glm::vec2 p) {
    // A single point becomes a disc, and no points give a shape that covers nothing. Clamped
    // segment distances make ends and joins round.
    float distance = points.size() == 1 ? glm::length(p - points[0]) : 1e9f;
    for (std::size_t i = 1; i < points.size(); ++i)
      distance = std::min(distance, SegmentDistance(p, points[i - 1], points[i]));
    return distance - halfWidth;
  };
}

Shape Ring(glm::vec2 centre, float radius, float halfWidth) {
  return [=](glm::vec2 p) { return std::abs(glm::length(p - centre) - radius) - halfWidth; };
}

// Angles are in radians. Outside the sweep the distance goes to the nearer end point, which rounds
// the ends.
Shape Arc(glm::vec2 centre, float radius, float halfWidth, float from, float to) {
  const glm::vec2 a = centre + radius * glm::vec2(std::cos(from), std::sin(from));
  const glm::vec2 b = centre + radius * glm::vec2(std::cos(to), std::sin(to));
  return [=](glm::vec2 p) {
    const glm::vec2 d = p - centre;
    float angle = std::atan2(d.y, d.x);
    // Whether the point's direction lies within the sweep, going counter-clockwise from `from`.
    const float sweep = std::fmod(to - from + 4 * kPi, 2 * kPi);
    // Adding 4 pi keeps the remainder positive for angles beyond atan2's range. With `from` = 3
    // and `to` = 4, a point at 3.5 has atan2 -2.78, so `along` comes to 0.5, within the sweep of
    // 1. A full circle's sweep wraps to about 0, hence the separate test below.
    const float along = std::fmod(angle - from + 4 * kPi, 2 * kPi);
    if (along <= sweep || to - from >= 2 * kPi) return std::abs(glm::length(d) - radius) - halfWidth;
    return std::min(glm::length(p - a), glm::length(p - b)) - halfWidth;
  };
}

std::vector<glm::vec2> StarCorners(glm::vec2 centre, int points, float outer, float inner) {
  std::vector<glm::vec2> corners;
  for (int i = 0; i < 2 * points; ++i) {
    // Starts at the top and goes counter-clockwise, alternating outer and inner corners: five
    // points give ten corners, 36 degrees apart.
    const float angle = kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(points);
    const float r = i % 2 == 0 ? outer : inner;
    corners.push_back(centre + r * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  return corners;
}

Shape Star(glm::vec2 centre, int points, float outer, float inner) {
  return Polygon(StarCorners(centre, points, outer, inner));
}

std::vector<glm::vec2> HeartCorners(glm::vec2 centre, float size, int count) {
  // The classic heart curve, about 34 by 30 units, scaled to `size` across.
  std::vector<glm::vec2> corners;
  const float scale = size / 34.0f;
  for (int i = 0; i < count; ++i) {
    const float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
    const float x = 16 * std::pow(std::sin(t), 3.0f);
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // The curve's y runs from about -17 to 12, so adding 2.5 centres it on `centre`.
    corners.push_back(centre + scale * glm::vec2(x, y + 2.5f));
  }
  return corners;
}

Shape Heart(glm::vec2 centre, float size) {
  return Polygon(HeartCorners(centre, size, 64));
}

// The smaller distance wins, so a point inside either shape is inside the union.
Shape Union(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](glm::vec2 p) { return std::min(a(p), b(p)); };
}

Shape Union(std::vector<Shape> parts) {
  return [parts = std::move(parts)](glm::vec2 p) {
    // An empty list keeps this distance and so covers nothing.
    float distance = 1e9f;
    for (const Shape& part : parts) distance = std::min(distance, part(p));
    return distance;
  };
}

// Negating `cut` swaps its inside and outside; the larger distance then keeps only what lies in
// `from` and outside `cut`.
Shape Subtract(Shape from, Shape cut) {
  return [from = std::move(from), cut = std::move(cut)](glm::vec2 p) { return std::max(from(p), -cut(p)); };
}

Shape Intersect(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](glm::vec2 p) { return std::max(a(p), b(p)); };
}

// A negative amount shrinks the shape.
Shape Grow(Shape shape, float amount) {
  return [shape = std::move(shape), amount](glm::vec2 p) { return shape(p) - amount; };
}

// Turns the shape counter-clockwise about its own origin, then shifts it. The point is taken the
// opposite way, back into the shape's frame: turned by 90 degrees, (0, 1) is looked up at (1, 0).
// Distances survive, so edges stay equally soft.
Shape Moved(Shape shape, glm::vec2 offset, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return [shape = std::move(shape), offset, c, s](glm::vec2 p) {
    const glm::vec2 q = p - offset;
    return shape({c * q.x + s * q.y, -s * q.x + c * q.y});
  };
}

}  // namespace shapes

// Rows count down while y points up. In a 128 by 128 bitmap, pixel (0, 0) lies at about (-0.992,
// 0.992), half a pixel in from the corner.
glm::vec2 ShapePainter::PointAt(int x, int y) const {
  const float unit = PixelSize();
  return {(static_cast<float>(x) + 0.5f - static_cast<float>(target_.width) * 0.5f) * unit,
          (static_cast<float>(target_.height) * 0.5f - static_cast<float>(y) - 0.5f) * unit};
}

float ShapePainter::PixelSize() const {
  return 2.0f / static_cast<float>(std::max(1, std::min(target_.width, target_.height)));
}

// Coverage is 0.5 on the edge, 1 from half a pixel inside and 0 from half a pixel outside. The
// Shape runs for every pixel of the bitmap, however small the shape is.
template <class F>
void ShapePainter::Cover(const Shape& shape, F&& paint) {
  const float pixel = PixelSize();
  for (int y = 0; y < target_.height; ++y) {
    for (int x = 0; x < target_.width; ++x) {
      // A one-pixel ramp across the edge is what keeps it smooth at every size.
      const float coverage = std::clamp(0.5f - shape(PointAt(x, y)) / pixel, 0.0f, 1.0f);
      if (coverage > 0) paint(target_.At(x, y), coverage, y);
    }
  }
}

namespace {

uint8_t ToByte(float value) {
  return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// `colour` has straight alpha while the pixel is stored premultiplied: white at half coverage over
// a clear pixel leaves 128 in all four channels.
void Over(uint8_t* pixel, glm::vec4 colour, float coverage) {
  const float a = colour.w * coverage;
  for (int c = 0; c < 3; ++c)
    pixel[c] = ToByte(colour[c] * a + static_cast<float>(pixel[c]) / 255.0f * (1.0f - a));
  pixel[3] = ToByte(a + static_cast<float>(pixel[3]) / 255.0f * (1.0f - a));
}

}  // namespace

void ShapePainter::Fill(const Shape& shape, glm::vec4 colour) {
  Cover(shape, [&](uint8_t* pixel, float coverage, int) { Over(pixel, colour, coverage); });
}

void ShapePainter::FillGradient(const Shape& shape, glm::vec4 top, glm::vec4 bottom) {
  // The gradient spans the bitmap's height, not the shape's; the minimum of 1 gives a single row
  // the top colour instead of a division by zero.
  const float rows = static_cast<float>(std::max(1, target_.height - 1));
  Cover(shape, [&](uint8_t* pixel, float coverage, int y) {
    Over(pixel, glm::mix(top, bottom, static_cast<float>(y) / rows), coverage);
  });
}

// Keeps the larger value, so overlapping shapes do not add up, and leaves the other channels
// alone.
void ShapePainter::Mask(const Shape& shape, int channel, float value) {
  Cover(shape, [&](uint8_t* pixel, float coverage, int) {
    pixel[channel] = std::max(pixel[channel], ToByte(coverage * value));
  });
}

// Scales the channel down by the coverage, so a soft edge removes only part of it.
void ShapePainter::Erase(const Shape& shape, int channel) {
  Cover(shape, [&](uint8_t* pixel, float coverage, int) {
    pixel[channel] = ToByte(static_cast<float>(pixel[channel]) / 255.0f * (1.0f - coverage));
  });
}

}  // namespace engine
