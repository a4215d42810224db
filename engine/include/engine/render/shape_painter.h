#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

// A two-dimensional shape as a signed distance: negative inside, positive outside, in the units of
// the square from (-1, -1) to (1, 1) with y upwards. The marks on the items and the sprites of the
// user interface are drawn in code from such shapes, at whatever size they are needed.
using Shape = std::function<float(glm::vec2 point)>;

namespace shapes {

Shape Circle(glm::vec2 centre, float radius);
Shape Ellipse(glm::vec2 centre, glm::vec2 radii);
Shape RoundedBox(glm::vec2 centre, glm::vec2 halfSize, float cornerRadius = 0);
// Any simple polygon, convex or not; the order of its corners does not matter.
Shape Polygon(std::vector<glm::vec2> corners);
// A line through the points, `halfWidth` either side, with round ends and joints.
Shape Stroke(std::vector<glm::vec2> points, float halfWidth);
Shape Ring(glm::vec2 centre, float radius, float halfWidth);
// Part of a ring from angle `from` to `to` (radians, counter-clockwise from +x), with round ends.
Shape Arc(glm::vec2 centre, float radius, float halfWidth, float from, float to);
// A star of `points` tips, the first pointing up.
Shape Star(glm::vec2 centre, int points, float outer, float inner);
std::vector<glm::vec2> StarCorners(glm::vec2 centre, int points, float outer, float inner);
// A heart about `size` across, its tip at the bottom.
Shape Heart(glm::vec2 centre, float size);
std::vector<glm::vec2> HeartCorners(glm::vec2 centre, float size, int count);

Shape Union(Shape a, Shape b);
Shape Union(std::vector<Shape> parts);
Shape Subtract(Shape from, Shape cut);
Shape Intersect(Shape a, Shape b);
// Grows the shape by `amount` (shrinks it when negative), rounding its corners.
Shape Grow(Shape shape, float amount);
// The shape turned by `radians` about the origin, then moved by `offset`.
Shape Moved(Shape shape, glm::vec2 offset, float radians = 0);

}  // namespace shapes

// Paints shapes into a bitmap with smooth edges. The shorter side of the bitmap spans -1 to 1, the
// longer one as far as its aspect takes it; (0, 0) is its centre.
class ShapePainter {
 public:
  explicit ShapePainter(Bitmap& target) : target_(target) {}

  // Puts a colour (straight alpha) over the shape, keeping the bitmap premultiplied.
  void Fill(const Shape& shape, glm::vec4 colour);
  // The same with a colour that runs from `top` to `bottom` over the bitmap's height.
  void FillGradient(const Shape& shape, glm::vec4 top, glm::vec4 bottom);
  // Raises one channel (0 red to 3 alpha) to the shape's coverage times `value`: masks for decals.
  void Mask(const Shape& shape, int channel, float value = 1.0f);
  // Lowers one channel to what the shape leaves uncovered.
  void Erase(const Shape& shape, int channel);

  // The bitmap point at the centre of a pixel.
  glm::vec2 PointAt(int x, int y) const;
  // The side of one pixel in shape units.
  float PixelSize() const;

 private:
  template <class F>
  void Cover(const Shape& shape, F&& paint);

  Bitmap& target_;
};

}  // namespace engine
