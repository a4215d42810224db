/*
 * Builds line-art figures for 36 animals out of circles, ellipses, polygons and strokes. Each
 * drawing function fills up to three lists: ink for the body, detail for marks on it in the edge's
 * colour, and dots for ink marks that lie on the detail. Coordinates stay between -1 and 1, with y
 * pointing up and the origin near the figure's middle. DrawAnimal looks a name up in a table and
 * calls the function found there, so a new animal needs both a function and an entry.
 */
#include "game/content/animal_figures.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>

namespace brimlo {
namespace {

using engine::Shape;
using glm::vec2;
namespace s = engine::shapes;
constexpr float kPi = std::numbers::pi_v<float>;

Shape C(float x, float y, float r) {
  return s::Circle({x, y}, r);
}
// The ellipse is made about the origin and Moved gives it both place and turn, so a turn leaves
// its middle at x, y.
Shape E(float x, float y, float rx, float ry, float turn = 0) {
  return s::Moved(s::Ellipse({0, 0}, {rx, ry}), {x, y}, turn);
}
Shape Box(float x, float y, float hx, float hy, float round = 0, float turn = 0) {
  return s::Moved(s::RoundedBox({0, 0}, {hx, hy}, round), {x, y}, turn);
}
// Grow adds round on the outside of the finished triangle, so the shape reaches past its corners:
// Cat's ears, with tips at 0.78 and a round of 0.03, end near 0.81.
Shape Tri(vec2 a, vec2 b, vec2 c, float round = 0) {
  return s::Grow(s::Polygon({a, b, c}), round);
}
Shape Line(std::vector<vec2> points, float halfWidth) {
  return s::Stroke(std::move(points), halfWidth);
}
// A line bent along a quadratic curve through `via`'s pull.
Shape Curve(vec2 from, vec2 via, vec2 to, float halfWidth) {
  std::vector<vec2> points;
  // Thirteen points, with t from 0 to 1, so both ends are met exactly. The line does not pass
  // through via: halfway it takes a quarter of each end and half of via. Frog's mouth, with ends
  // at -0.2 and via at -0.55, gets down to -0.375.
  for (int i = 0; i <= 12; ++i) {
    const float t = static_cast<float>(i) / 12;
    points.push_back((1 - t) * (1 - t) * from + 2 * (1 - t) * t * via + t * t * to);
  }
  return s::Stroke(std::move(points), halfWidth);
}
// A pair of shapes mirrored about the vertical axis.
void Pair(std::vector<Shape>& out, const std::function<Shape(float side)>& make) {
  // The left side, -1, comes first. The callback must multiply horizontal positions and turns by
  // the side, but not radii or widths, which would turn negative on the left.
  out.push_back(make(-1));
  out.push_back(make(1));
}
// Eyes in the edge's colour with ink pupils.
void Eyes(AnimalFigure& f, float y, float apart, float white, float pupil) {
  // Both circles share a middle, so pupil must stay below white for a ring to show: Cat's 0.05 in
  // 0.12 leaves 0.07.
  Pair(f.detail, [=](float side) { return C(side * apart, y, white); });
  Pair(f.dots, [=](float side) { return C(side * apart, y, pupil); });
}
// Plain eyes: dots of the edge's colour.
void DotEyes(AnimalFigure& f, float y, float apart, float r) {
  Pair(f.detail, [=](float side) { return C(side * apart, y, r); });
}

AnimalFigure Cat() {
  AnimalFigure f;
  f.ink.push_back(E(0, -0.08f, 0.62f, 0.55f));
  // The ears' lower edges run into the head, which tops out at -0.08 + 0.55 = 0.47, so ears and
  // head join without a gap.
  Pair(f.ink, [](float x) { return Tri({x * 0.62f, 0.1f}, {x * 0.2f, 0.38f}, {x * 0.58f, 0.78f}, 0.03f); });
  Eyes(f, 0.02f, 0.25f, 0.12f, 0.05f);
  f.detail.push_back(Tri({-0.08f, -0.17f}, {0.08f, -0.17f}, {0, -0.27f}, 0.02f));
  // Here y is the height of a whisker's outer end. Both pairs start at -0.25, so one rises
  // slightly to -0.22 and the other falls to -0.34, and both run past the head's half width of
  // 0.62.
  for (float y : {-0.22f, -0.34f})
    Pair(f.detail, [y](float x) { return Line({{x * 0.2f, -0.25f}, {x * 0.72f, y}}, 0.025f); });
  return f;
}

AnimalFigure Dog() {
  AnimalFigure f;
  f.ink.push_back(E(0, 0, 0.5f, 0.52f));
  // The turn carries the side's sign, or both ears would lean the same way.
  Pair(f.ink, [](float x) { return E(x * 0.55f, -0.05f, 0.17f, 0.42f, -x * 0.35f); });
  Eyes(f, 0.1f, 0.2f, 0.1f, 0.05f);
  f.detail.push_back(E(0, -0.25f, 0.28f, 0.2f));
  // The nose and the line below it lie on the muzzle, which is detail, so they go into dots to
  // stand out from it.
  f.dots.push_back(E(0, -0.17f, 0.12f, 0.08f));
  f.dots.push_back(Line({{0, -0.22f}, {0, -0.32f}}, 0.025f));
  return f;
}

AnimalFigure Fox() {
  AnimalFigure f;
  f.ink.push_back(s::Grow(s::Polygon({{-0.62f, 0.22f}, {0.62f, 0.22f}, {0, -0.62f}}), 0.08f));
  Pair(f.ink, [](float x) { return Tri({x * 0.62f, 0.2f}, {x * 0.15f, 0.25f}, {x * 0.55f, 0.82f}, 0.02f); });
  // The inner corners stay 0.03 from the middle line and grow by 0.01, which leaves a strip of ink
  // 0.04 wide between the two cheeks at their lower end.
  Pair(f.detail, [](float x) {
    return Tri({x * 0.58f, 0.18f}, {x * 0.08f, 0.12f}, {x * 0.03f, -0.45f}, 0.01f);
  });
  // These eyes lie on the cheeks, where eyes made as detail would merge with them.
  Pair(f.dots, [](float x) { return E(x * 0.22f, 0.08f, 0.06f, 0.08f); });
  f.dots.push_back(C(0, -0.55f, 0.08f));
  return f;
}

AnimalFigure Owl() {
  AnimalFigure f;
  f.ink.push_back(E(0, -0.1f, 0.58f, 0.65f));
  Pair(f.ink, [](float x) { return Tri({x * 0.55f, 0.25f}, {x * 0.2f, 0.45f}, {x * 0.6f, 0.8f}); });
  // The large eyes nearly meet: 0.25 apart from the middle with a radius of 0.21, they leave 0.08
  // of ink between them.
  Eyes(f, 0.12f, 0.25f, 0.21f, 0.09f);
  f.detail.push_back(Tri({-0.1f, -0.08f}, {0.1f, -0.08f}, {0, -0.3f}, 0.01f));
  Pair(f.detail, [](float x) {
    return Curve({x * 0.3f, -0.42f}, {x * 0.1f, -0.5f}, {x * 0.02f, -0.42f}, 0.03f);
  });
  return f;
}

AnimalFigure Fish() {
  AnimalFigure f;
  // The body sits left of the middle to make room for the tail. It ends at -0.12 + 0.55 = 0.43,
  // past the tail's front corner at 0.3, so the two overlap.
  f.ink.push_back(E(-0.12f, 0, 0.55f, 0.36f));
  f.ink.push_back(Tri({0.3f, 0}, {0.78f, 0.38f}, {0.78f, -0.38f}, 0.03f));
  f.ink.push_back(Tri({-0.3f, 0.25f}, {0.1f, 0.28f}, {-0.05f, 0.5f}, 0.02f));
  f.detail.push_back(C(-0.42f, 0.08f, 0.1f));
  f.dots.push_back(C(-0.42f, 0.08f, 0.045f));
  // The arc spans 60 degrees to either side of the x axis, so it bulges towards the tail and
  // reaches x = -0.35 + 0.25 = -0.1.
  f.detail.push_back(s::Arc({-0.35f, 0}, 0.25f, 0.03f, -kPi / 3, kPi / 3));
  return f;
}

AnimalFigure Frog() {
  AnimalFigure f;
  f.ink.push_back(E(0, -0.15f, 0.68f, 0.45f));
  // These bumps carry the eyes. An eye reaches 0.02 + 0.14 = 0.16 from the bump's middle, inside
  // its radius of 0.22, so moving one means moving the other.
  Pair(f.ink, [](float x) { return C(x * 0.34f, 0.3f, 0.22f); });
  Eyes(f, 0.32f, 0.34f, 0.14f, 0.07f);
  f.detail.push_back(Curve({-0.45f, -0.2f}, {0, -0.55f}, {0.45f, -0.2f}, 0.04f));
  Pair(f.detail, [](float x) { return C(x * 0.1f, -0.02f, 0.035f); });
  return f;
}

AnimalFigure Bear() {
  AnimalFigure f;
  f.ink.push_back(C(0, -0.08f, 0.58f));
  Pair(f.ink, [](float x) { return C(x * 0.45f, 0.45f, 0.2f); });
  // The inner ear shares the outer one's middle and leaves a rim of 0.11.
  Pair(f.detail, [](float x) { return C(x * 0.45f, 0.45f, 0.09f); });
  DotEyes(f, 0.05f, 0.22f, 0.07f);
  f.detail.push_back(E(0, -0.3f, 0.25f, 0.18f));
  f.dots.push_back(E(0, -0.23f, 0.1f, 0.07f));
  return f;
}

AnimalFigure Rabbit() {
  AnimalFigure f;
  f.ink.push_back(E(0, -0.3f, 0.48f, 0.42f));
  Pair(f.ink, [](float x) { return E(x * 0.2f, 0.38f, 0.13f, 0.42f, x * 0.12f); });
  // Same middle and turn as the outer ear, only narrower and shorter; the two lines have to change
  // together.
  Pair(f.detail, [](float x) { return E(x * 0.2f, 0.38f, 0.05f, 0.3f, x * 0.12f); });
  DotEyes(f, -0.2f, 0.2f, 0.07f);
  f.detail.push_back(Box(0, -0.58f, 0.1f, 0.09f, 0.02f));
  // Splits the single tooth box into two teeth.
  f.dots.push_back(Line({{0, -0.5f}, {0, -0.66f}}, 0.015f));
  return f;
}

AnimalFigure Pig() {
  AnimalFigure f;
  f.ink.push_back(E(0, -0.05f, 0.62f, 0.55f));
  Pair(f.ink, [](float x) { return Tri({x * 0.5f, 0.3f}, {x * 0.15f, 0.45f}, {x * 0.55f, 0.72f}, 0.04f); });
  DotEyes(f, 0.15f, 0.25f, 0.07f);
  f.detail.push_back(E(0, -0.22f, 0.3f, 0.2f));
  // The nostrils keep the snout's height of -0.22, so they stay centred on it.
  Pair(f.dots, [](float x) { return E(x * 0.11f, -0.22f, 0.05f, 0.08f); });
  return f;
}

AnimalFigure Cow() {
  AnimalFigure f;
  f.ink.push_back(E(0, 0.05f, 0.45f, 0.55f));
  Pair(f.ink, [](float x) { return Curve({x * 0.3f, 0.45f}, {x * 0.75f, 0.5f}, {x * 0.68f, 0.82f}, 0.07f); });
  Pair(f.ink, [](float x) { return E(x * 0.55f, 0.2f, 0.2f, 0.09f, x * 0.3f); });
  f.detail.push_back(E(0, -0.38f, 0.42f, 0.25f));
  Pair(f.dots, [](float x) { return E(x * 0.16f, -0.38f, 0.06f, 0.08f); });
  DotEyes(f, 0.1f, 0.2f, 0.07f);
  // A patch on one side only, hence no Pair. Its lower edge at 0.26 stays clear of the eye below,
  // which ends at 0.17.
  f.detail.push_back(E(-0.2f, 0.35f, 0.12f, 0.09f));
  return f;
}

AnimalFigure Lion() {
  AnimalFigure f;
  // The twelve-pointed star is the mane. Its notches lie at 0.62 and the face has a radius of
  // 0.48, so at least 0.14 of mane shows all around.
  f.ink.push_back(s::Grow(s::Star({0, 0}, 12, 0.8f, 0.62f), 0.02f));
  f.detail.push_back(C(0, 0, 0.48f));
  // The face is itself a detail disc, so eyes from DotEyes would vanish in it; these go into dots.
  f.dots.push_back(C(-0.18f, 0.1f, 0.07f));
  f.dots.push_back(C(0.18f, 0.1f, 0.07f));
  f.dots.push_back(Tri({-0.1f, -0.1f}, {0.1f, -0.1f}, {0, -0.22f}, 0.01f));
  // The middle point lies above the ends, so the mouth arches upward, to -0.26 at its middle.
  f.dots.push_back(Curve({-0.16f, -0.3f}, {0, -0.22f}, {0.16f, -0.3f}, 0.025f));
  return f;
}

AnimalFigure Tiger() {
  AnimalFigure f;
  f.ink.push_back(E(0, -0.05f, 0.62f, 0.55f));
  Pair(f.ink, [](float x) { return C(x * 0.45f, 0.42f, 0.16f); });
  for (float x : {-0.12f, 0.0f, 0.12f}) f.detail.push_back(Line({{x, 0.42f}, {x, 0.22f}}, 0.035f));
  // The cheek stripes start at 0.62, the head's half width, and run inward from its edge.
  Pair(f.detail, [](float x) { return Line({{x * 0.62f, 0.0f}, {x * 0.4f, -0.05f}}, 0.04f); });
  Pair(f.detail, [](float x) { return Line({{x * 0.62f, -0.18f}, {x * 0.42f, -0.18f}}, 0.04f); });
  DotEyes(f, 0.08f, 0.22f, 0.07f);
  f.detail.push_back(E(0, -0.28f, 0.2f, 0.14f));
  f.dots.push_back(Tri({-0.08f, -0.2f}, {0.08f, -0.2f}, {0, -0.3f}, 0.01f));
  return f;
}

AnimalFigure Panda() {
  AnimalFigure f;
  f.ink.push_back(E(0, -0.05f, 0.62f, 0.55f));
  Pair(f.ink, [](float x) { return C(x * 0.48f, 0.42f, 0.18f); });
  Pair(f.detail, [](float x) { return C(x * 0.48f, 0.42f, 0.12f); });
  // The slanted patches round the eyes are detail, so the eyes on them are dots. The turn carries
  // the side's sign to slant them in mirrored directions.
  Pair(f.detail, [](float x) { return E(x * 0.24f, 0.02f, 0.13f, 0.18f, x * 0.5f); });
  Pair(f.dots, [](float x) { return C(x * 0.24f, 0.04f, 0.05f); });
  f.detail.push_back(E(0, -0.25f, 0.09f, 0.06f));
  return f;
}

AnimalFigure Koala() {
  AnimalFigure f;
  f.ink.push_back(E(0, -0.1f, 0.5f, 0.48f));
  // The wide ears reach 0.55 + 0.3 = 0.85 to each side, well beyond the head's 0.5.
  Pair(f.ink, [](float x) { return C(x * 0.55f, 0.22f, 0.3f); });
  Pair(f.detail, [](float x) { return C(x * 0.55f, 0.22f, 0.16f); });
  DotEyes(f, 0.0f, 0.2f, 0.06f);
  f.detail.push_back(E(0, -0.2f, 0.13f, 0.2f));
  return f;
}

AnimalFigure Monkey() {
  AnimalFigure f;
  f.ink.push_back(C(0, 0, 0.55f));
  Pair(f.ink, [](float x) { return C(x * 0.62f, 0.0f, 0.2f); });
  Pair(f.detail, [](float x) { return C(x * 0.62f, 0.0f, 0.1f); });
  // Each disc passes the middle line by 0.02, so the union is one connected shape round both eyes.
  f.detail.push_back(s::Union(C(-0.18f, 0.1f, 0.2f), C(0.18f, 0.1f, 0.2f)));
  f.detail.push_back(E(0, -0.2f, 0.34f, 0.25f));
  Pair(f.dots, [](float x) { return C(x * 0.17f, 0.12f, 0.06f); });
  f.dots.push_back(Curve({-0.15f, -0.28f}, {0, -0.36f}, {0.15f, -0.28f}, 0.025f));
  return f;
}

AnimalFigure Mouse() {
  AnimalFigure f;
  f.ink.push_back(E(0, -0.2f, 0.4f, 0.38f));
  Pair(f.ink, [](float x) { return C(x * 0.42f, 0.35f, 0.3f); });
  Pair(f.detail, [](float x) { return C(x * 0.42f, 0.35f, 0.18f); });
  DotEyes(f, -0.12f, 0.16f, 0.06f);
  f.detail.push_back(C(0, -0.35f, 0.07f));
  // Both whisker pairs start at -0.36 and fan out evenly, 0.06 up and 0.06 down.
  for (float y : {-0.3f, -0.42f})
    Pair(f.detail, [y](float x) { return Line({{x * 0.12f, -0.36f}, {x * 0.6f, y}}, 0.02f); });
  return f;
}

AnimalFigure Duck() {
  AnimalFigure f;
  // The duck is seen from the side with its beak to the right, so it has one eye and nothing is
  // mirrored.
  f.ink.push_back(C(-0.1f, 0.15f, 0.45f));
  f.ink.push_back(E(0.38f, -0.02f, 0.35f, 0.13f, -0.15f));
  f.ink.push_back(E(-0.1f, -0.5f, 0.5f, 0.22f));
  f.detail.push_back(Line({{0.12f, 0.0f}, {0.7f, -0.08f}}, 0.02f));
  f.detail.push_back(C(0.0f, 0.3f, 0.1f));
  // The pupil sits 0.02 right of the eye's middle, so the duck looks along its beak.
  f.dots.push_back(C(0.02f, 0.3f, 0.05f));
  return f;
}

AnimalFigure Chick() {
  AnimalFigure f;
  f.ink.push_back(C(0, -0.05f, 0.55f));
  f.ink.push_back(Curve({-0.05f, 0.45f}, {0.0f, 0.75f}, {0.18f, 0.62f}, 0.06f));
  Pair(f.ink, [](float x) {
    // One stroke makes leg and foot: straight down, then outward.
    return Line({{x * 0.15f, -0.55f}, {x * 0.15f, -0.78f}, {x * 0.28f, -0.78f}}, 0.05f);
  });
  DotEyes(f, 0.1f, 0.2f, 0.07f);
  f.detail.push_back(Tri({-0.1f, -0.05f}, {0.1f, -0.05f}, {0, -0.2f}, 0.02f));
  Pair(f.detail, [](float x) {
    // Mirroring an angle a gives pi - a and swaps start and end: -pi/2 to 0 on the right becomes
    // pi to 3 pi/2 on the left. Multiplying the angles by the side would not give the mirrored
    // arc.
    return s::Arc({x * 0.3f, -0.2f}, 0.2f, 0.03f, x < 0 ? kPi : -kPi / 2, x < 0 ? 3 * kPi / 2 : 0);
  });
  return f;
}

AnimalFigure Penguin() {
  AnimalFigure f;
  f.ink.push_back(E(0, -0.05f, 0.45f, 0.72f));
  Pair(f.ink, [](float x) { return E(x * 0.45f, -0.1f, 0.1f, 0.35f, -x * 0.3f); });
  f.detail.push_back(E(0, -0.2f, 0.3f, 0.5f));
  // The belly reaches up to 0.3 and these discs down to 0.17, so together they form one pale front
  // on which the eyes and beak lie as dots.
  f.detail.push_back(s::Union(C(-0.12f, 0.3f, 0.13f), C(0.12f, 0.3f, 0.13f)));
  Pair(f.dots, [](float x) { return C(x * 0.12f, 0.32f, 0.05f); });
  f.dots.push_back(Tri({-0.09f, 0.2f}, {0.09f, 0.2f}, {0, 0.08f}, 0.01f));
  return f;
}

AnimalFigure Turtle() {
  AnimalFigure f;
  f.ink.push_back(E(0, -0.05f, 0.52f, 0.42f));
  f.ink.push_back(C(0, 0.52f, 0.17f));
  // The front legs turn one way and the hind legs the other, so that the four splay out from the
  // shell.
  Pair(f.ink, [](float x) { return E(x * 0.48f, 0.25f, 0.14f, 0.09f, x * 0.6f); });
  Pair(f.ink, [](float x) { return E(x * 0.48f, -0.38f, 0.14f, 0.09f, -x * 0.6f); });
  f.ink.push_back(Tri({-0.08f, -0.45f}, {0.08f, -0.45f}, {0, -0.62f}));
  // The shell's plates.
  f.detail.push_back(s::Ring({0, -0.05f}, 0.18f, 0.03f));
  for (int i = 0; i < 6; ++i) {
    // Six directions 60 degrees apart, the first at 30 degrees.
    const float a = kPi / 3 * static_cast<float>(i) + kPi / 6;
    // The sine is flattened by 0.8 to follow the shell, whose height to width is 0.42 to 0.52. The
    // first line thus ends near (0.39, 0.13), inside the shell.
    const vec2 d(std::cos(a), std::sin(a) * 0.8f);
    f.detail.push_back(Line({vec2(0, -0.05f) + d * 0.2f, vec2(0, -0.05f) + d * 0.45f}, 0.03f));
  }
  Pair(f.dots, [](float x) { return C(x * 0.07f, 0.56f, 0.035f); });
  return f;
}

AnimalFigure Snail() {
  AnimalFigure f;
  f.ink.push_back(C(0.05f, 0.12f, 0.45f));
  f.ink.push_back(Box(-0.05f, -0.42f, 0.7f, 0.12f, 0.12f));
  f.ink.push_back(Line({{-0.6f, -0.35f}, {-0.72f, 0.1f}}, 0.04f));
  f.ink.push_back(Line({{-0.55f, -0.35f}, {-0.5f, 0.12f}}, 0.04f));
  std::vector<vec2> spiral;
  // The angle runs to 60 * 0.2 = 12 radians, a little under two turns.
  for (int i = 0; i <= 60; ++i) {
    const float a = static_cast<float>(i) * 0.2f;
    // The radius grows from 0.04 to 0.4, and with the stroke's 0.035 stays within the shell's
    // 0.45. Neighbouring turns lie about 0.19 apart, wider than the stroke, so ink shows between
    // them.
    const float r = 0.04f + 0.03f * a;
    spiral.emplace_back(0.05f + r * std::cos(a), 0.12f + r * std::sin(a));
  }
  f.detail.push_back(s::Stroke(spiral, 0.035f));
  // The eyes sit at the upper ends of the two feelers and must move with them.
  f.detail.push_back(C(-0.72f, 0.12f, 0.05f));
  f.detail.push_back(C(-0.5f, 0.14f, 0.05f));
  return f;
}

AnimalFigure Bee() {
  AnimalFigure f;
  f.ink.push_back(E(0, -0.1f, 0.42f, 0.55f));
  Pair(f.ink, [](float x) { return E(x * 0.45f, 0.3f, 0.3f, 0.18f, x * 0.5f); });
  f.ink.push_back(Tri({-0.08f, -0.62f}, {0.08f, -0.62f}, {0, -0.8f}));
  // The wing's inner field repeats the middle and turn of the wing above, so a rim of ink stays
  // around it.
  Pair(f.detail, [](float x) { return E(x * 0.45f, 0.3f, 0.2f, 0.09f, x * 0.5f); });
  for (float y : {-0.05f, -0.32f}) f.detail.push_back(Box(0, y, 0.4f, 0.06f, 0.03f));
  // The list a shape goes into sets its colour, so ink may be added after detail.
  Pair(f.ink, [](float x) { return Curve({x * 0.1f, 0.4f}, {x * 0.15f, 0.65f}, {x * 0.32f, 0.72f}, 0.03f); });
  DotEyes(f, 0.22f, 0.14f, 0.06f);
  return f;
}

AnimalFigure Ladybird() {
  AnimalFigure f;
  f.ink.push_back(C(0, -0.1f, 0.58f));
  f.ink.push_back(E(0, 0.5f, 0.3f, 0.2f));
  // The line divides the shell down to its lower edge at -0.1 - 0.58 = -0.68.
  f.detail.push_back(Line({{0, 0.45f}, {0, -0.68f}}, 0.035f));
  for (vec2 p : {vec2(0.28f, 0.1f), vec2(0.3f, -0.3f), vec2(-0.28f, 0.1f), vec2(-0.3f, -0.3f)})
    f.detail.push_back(C(p.x, p.y, 0.11f));
  Pair(f.ink, [](float x) { return Curve({x * 0.1f, 0.6f}, {x * 0.15f, 0.78f}, {x * 0.3f, 0.82f}, 0.03f); });
  return f;
}

AnimalFigure Butterfly() {
  AnimalFigure f;
  // The upper and lower wings turn in opposite senses, so each side spreads like a fan.
  Pair(f.ink, [](float x) { return E(x * 0.38f, 0.25f, 0.36f, 0.3f, -x * 0.3f); });
  Pair(f.ink, [](float x) { return E(x * 0.3f, -0.35f, 0.26f, 0.22f, x * 0.4f); });
  Pair(f.detail, [](float x) { return C(x * 0.42f, 0.3f, 0.11f); });
  Pair(f.detail, [](float x) { return C(x * 0.3f, -0.38f, 0.07f); });
  // The body is detail laid along the middle line, so it stands out between the inked wings.
  f.detail.push_back(E(0, -0.05f, 0.07f, 0.5f));
  Pair(f.ink, [](float x) { return Curve({0, 0.4f}, {x * 0.05f, 0.7f}, {x * 0.25f, 0.8f}, 0.025f); });
  return f;
}

AnimalFigure Octopus() {
  AnimalFigure f;
  f.ink.push_back(E(0, 0.25f, 0.48f, 0.45f));
  for (int i = 0; i < 5; ++i) {
    // Five arms stand 0.24 apart, from -0.48 to 0.48.
    const float x = -0.48f + 0.24f * static_cast<float>(i);
    // The fixed shifts, -0.12 at the bend and 0.1 at the tip, are the same for each arm, so they
    // sway together and are not mirrored. The middle arm runs from (0, 0) by way of (-0.12, -0.4)
    // to (0.1, -0.72).
    f.ink.push_back(Curve({x * 0.8f, 0.0f}, {x * 1.1f - 0.12f, -0.4f}, {x * 1.2f + 0.1f, -0.72f}, 0.075f));
  }
  Eyes(f, 0.25f, 0.18f, 0.12f, 0.055f);
  f.detail.push_back(C(0, 0.04f, 0.05f));
  return f;
}

AnimalFigure Whale() {
  AnimalFigure f;
  f.ink.push_back(E(-0.1f, -0.15f, 0.62f, 0.38f));
  f.ink.push_back(Curve({0.4f, -0.1f}, {0.62f, 0.05f}, {0.7f, 0.32f}, 0.08f));
  f.ink.push_back(Tri({0.55f, 0.32f}, {0.85f, 0.42f}, {0.72f, 0.18f}, 0.02f));
  f.ink.push_back(Line({{-0.3f, 0.3f}, {-0.3f, 0.5f}}, 0.04f));
  Pair(f.ink, [](float x) {
    // The side multiplies only the distance from -0.3, so the two jets mirror about the spout and
    // not about the figure's middle.
    return Curve({-0.3f, 0.5f}, {-0.3f + x * 0.1f, 0.68f}, {-0.3f + x * 0.25f, 0.62f}, 0.035f);
  });
  f.detail.push_back(Curve({-0.68f, -0.25f}, {-0.2f, -0.5f}, {0.3f, -0.3f}, 0.03f));
  f.detail.push_back(C(-0.4f, -0.05f, 0.09f));
  f.dots.push_back(C(-0.4f, -0.05f, 0.045f));
  return f;
}

AnimalFigure Crab() {
  AnimalFigure f;
  f.ink.push_back(E(0, -0.15f, 0.5f, 0.32f));
  Pair(f.ink, [](float x) {
    // The cut-out triangle starts at the claw's middle and its far edge lies outside the circle,
    // so it opens a full wedge between the pincers.
    return s::Subtract(C(x * 0.55f, 0.42f, 0.2f),
                       Tri({x * 0.55f, 0.42f}, {x * 0.5f, 0.75f}, {x * 0.8f, 0.55f}));
  });
  // The arm ends inside the claw's circle and starts inside the body, which ties the two together.
  Pair(f.ink, [](float x) { return Line({{x * 0.35f, 0.05f}, {x * 0.5f, 0.25f}}, 0.05f); });
  for (float y : {-0.1f, -0.25f, -0.4f})
    Pair(f.ink, [y](float x) { return Line({{x * 0.45f, y}, {x * 0.72f, y - 0.12f}}, 0.035f); });
  // The stalks end at x 0.15 and y 0.3, the very middles of the eyes placed below; the numbers
  // must agree.
  Pair(f.ink, [](float x) { return Line({{x * 0.15f, 0.1f}, {x * 0.15f, 0.3f}}, 0.03f); });
  Eyes(f, 0.3f, 0.15f, 0.08f, 0.04f);
  f.detail.push_back(Curve({-0.15f, -0.22f}, {0, -0.32f}, {0.15f, -0.22f}, 0.03f));
  return f;
}

AnimalFigure Elephant() {
  AnimalFigure f;
  f.ink.push_back(C(0, 0.1f, 0.42f));
  Pair(f.ink, [](float x) { return E(x * 0.52f, 0.12f, 0.3f, 0.42f, x * 0.2f); });
  // The trunk starts within the head and bends to the right, so it is a single curve and not a
  // pair.
  f.ink.push_back(Curve({0, -0.1f}, {0.02f, -0.55f}, {0.25f, -0.68f}, 0.1f));
  Pair(f.detail, [](float x) { return E(x * 0.55f, 0.12f, 0.16f, 0.27f, x * 0.2f); });
  DotEyes(f, 0.18f, 0.18f, 0.06f);
  Pair(f.detail, [](float x) {
    return Curve({x * 0.16f, -0.12f}, {x * 0.2f, -0.3f}, {x * 0.12f, -0.38f}, 0.035f);
  });
  return f;
}

AnimalFigure Giraffe() {
  AnimalFigure f;
  f.ink.push_back(E(0, -0.05f, 0.35f, 0.55f));
  Pair(f.ink, [](float x) { return Line({{x * 0.15f, 0.4f}, {x * 0.2f, 0.7f}}, 0.04f); });
  // The knobs cover the ends of the horns drawn above.
  Pair(f.ink, [](float x) { return C(x * 0.2f, 0.72f, 0.08f); });
  Pair(f.ink, [](float x) { return E(x * 0.42f, 0.32f, 0.16f, 0.07f, -x * 0.4f); });
  f.detail.push_back(E(0, -0.42f, 0.28f, 0.18f));
  Pair(f.dots, [](float x) { return C(x * 0.1f, -0.42f, 0.04f); });
  DotEyes(f, 0.12f, 0.15f, 0.06f);
  for (vec2 p :
       {vec2(-0.15f, 0.32f), vec2(0.17f, 0.3f), vec2(0.0f, 0.42f), vec2(-0.2f, -0.12f), vec2(0.2f, -0.14f)})
    f.detail.push_back(C(p.x, p.y, 0.06f));
  return f;
}

AnimalFigure Zebra() {
  AnimalFigure f;
  f.ink.push_back(E(0, -0.05f, 0.35f, 0.6f));
  Pair(f.ink, [](float x) { return E(x * 0.25f, 0.6f, 0.09f, 0.2f, -x * 0.3f); });
  // Here y is the height at a stripe's outer end; the inner end lies 0.06 lower, so each pair dips
  // towards the middle.
  for (float y : {0.38f, 0.18f, -0.02f})
    Pair(f.detail, [y](float x) { return Line({{x * 0.34f, y}, {x * 0.1f, y - 0.06f}}, 0.04f); });
  f.detail.push_back(Line({{0, 0.5f}, {0, 0.2f}}, 0.035f));
  DotEyes(f, 0.08f, 0.17f, 0.06f);
  // The nostrils are added before the muzzle they lie on; being dots, they are kept apart from it
  // by their list, not by order.
  Pair(f.dots, [](float x) { return C(x * 0.1f, -0.5f, 0.045f); });
  f.detail.push_back(E(0, -0.48f, 0.25f, 0.14f));
  return f;
}

AnimalFigure Horse() {
  AnimalFigure f;
  // A head in profile facing left, with its mane.
  f.ink.push_back(s::Grow(s::Polygon({{-0.65f, -0.45f},
                                      {-0.35f, -0.6f},
                                      {0.1f, 0.0f},
                                      {0.4f, -0.5f},
                                      {0.5f, 0.2f},
                                      {0.2f, 0.6f},
                                      {-0.1f, 0.55f}}),
                          0.08f));
  f.ink.push_back(Tri({0.05f, 0.55f}, {0.22f, 0.55f}, {0.15f, 0.82f}, 0.02f));
  // Four strokes step down the neck as t goes from 0 to 1: the first runs from (0.28, 0.5) to
  // (0.42, 0.5), the last from (0.5, -0.05) to (0.67, 0).
  for (int i = 0; i < 4; ++i) {
    const float t = static_cast<float>(i) / 3;
    f.detail.push_back(
        Line({{0.28f + t * 0.22f, 0.5f - t * 0.55f}, {0.42f + t * 0.25f, 0.5f - t * 0.5f}}, 0.04f));
  }
  f.detail.push_back(C(-0.08f, 0.28f, 0.08f));
  f.dots.push_back(C(-0.1f, 0.28f, 0.04f));
  f.detail.push_back(C(-0.55f, -0.38f, 0.05f));
  return f;
}

AnimalFigure Sheep() {
  AnimalFigure f;
  std::vector<Shape> wool;
  // Nine tufts, 40 degrees apart, stand on an ellipse around the head.
  for (int i = 0; i < 9; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / 9;
    wool.push_back(C(0.48f * std::cos(a), 0.05f + 0.42f * std::sin(a), 0.25f));
  }
  // The tufts reach inward only part of the way; this disc fills the hole they would leave.
  wool.push_back(C(0, 0.05f, 0.5f));
  f.ink.push_back(s::Union(std::move(wool)));
  f.detail.push_back(E(0, -0.1f, 0.26f, 0.35f));
  Pair(f.detail, [](float x) { return E(x * 0.33f, 0.08f, 0.15f, 0.07f, x * 0.4f); });
  Pair(f.dots, [](float x) { return C(x * 0.1f, 0.0f, 0.05f); });
  f.dots.push_back(Curve({-0.08f, -0.3f}, {0, -0.36f}, {0.08f, -0.3f}, 0.025f));
  return f;
}

AnimalFigure Parrot() {
  AnimalFigure f;
  f.ink.push_back(C(0, 0.1f, 0.45f));
  f.ink.push_back(E(0.05f, -0.45f, 0.32f, 0.3f));
  // Each crest feather lies 0.12 further left and 0.05 lower than the one before and turns 0.25
  // more, so the last stands at (-0.44, 0.45) with a turn of 1.
  for (int i = 0; i < 3; ++i)
    f.ink.push_back(E(-0.2f - 0.12f * static_cast<float>(i), 0.55f - 0.05f * static_cast<float>(i), 0.07f,
                      0.2f, 0.5f + 0.25f * static_cast<float>(i)));
  // The hooked beak.
  f.detail.push_back(s::Intersect(
      C(0.38f, 0.0f, 0.25f), s::Polygon({{0.2f, 0.25f}, {0.7f, 0.25f}, {0.55f, -0.35f}, {0.25f, -0.15f}})));
  f.detail.push_back(C(0.08f, 0.22f, 0.12f));
  f.dots.push_back(C(0.1f, 0.22f, 0.055f));
  return f;
}

AnimalFigure Hedgehog() {
  AnimalFigure f;
  std::vector<vec2> spikes;
  // Fifteen points run over half a circle from right to left. Even ones are tips and odd ones
  // notches, and as 14 is even the row both starts and ends with a tip.
  for (int i = 0; i <= 14; ++i) {
    const float a = kPi * static_cast<float>(i) / 14;
    const float r = i % 2 == 0 ? 0.72f : 0.5f;
    spikes.emplace_back(0.1f + r * std::cos(a), -0.2f + r * std::sin(a) * 0.95f);
  }
  // The arc ends on the left at x = 0.1 - 0.72 = -0.62, so the left base corner comes first; in
  // the other order the outline would cross itself.
  spikes.emplace_back(-0.62f, -0.3f);
  spikes.emplace_back(0.82f, -0.3f);
  f.ink.push_back(s::Grow(s::Polygon(spikes), 0.02f));
  f.ink.push_back(E(-0.1f, -0.35f, 0.6f, 0.22f));
  f.detail.push_back(s::Grow(s::Polygon({{-0.75f, -0.45f}, {-0.2f, -0.1f}, {-0.05f, -0.5f}}), 0.05f));
  f.dots.push_back(C(-0.25f, -0.25f, 0.045f));
  // The nose sits on the snout's foremost corner.
  f.dots.push_back(C(-0.75f, -0.45f, 0.06f));
  return f;
}

AnimalFigure Squirrel() {
  AnimalFigure f;
  f.ink.push_back(E(-0.15f, -0.3f, 0.28f, 0.38f));
  f.ink.push_back(C(-0.22f, 0.25f, 0.22f));
  f.ink.push_back(Tri({-0.3f, 0.38f}, {-0.15f, 0.4f}, {-0.25f, 0.6f}, 0.02f));
  // The big curled tail behind.
  f.ink.push_back(Curve({0.05f, -0.62f}, {0.85f, -0.5f}, {0.45f, 0.55f}, 0.17f));
  // A thin line follows the bend of the tail and lies within its width.
  f.detail.push_back(Curve({0.2f, -0.45f}, {0.65f, -0.35f}, {0.45f, 0.35f}, 0.04f));
  f.detail.push_back(C(-0.3f, 0.28f, 0.07f));
  f.dots.push_back(C(-0.32f, 0.28f, 0.035f));
  f.detail.push_back(E(-0.2f, -0.18f, 0.09f, 0.07f));
  return f;
}

AnimalFigure Dolphin() {
  AnimalFigure f;
  // An arched body leaping to the left, a fin on its back and a forked tail.
  f.ink.push_back(Curve({-0.65f, -0.2f}, {0.0f, 0.65f}, {0.55f, -0.35f}, 0.16f));
  f.ink.push_back(Tri({-0.05f, 0.35f}, {0.25f, 0.3f}, {0.05f, 0.62f}, 0.02f));
  // The two tail triangles share the corners (0.5, -0.35) and (0.62, -0.62), so they meet along
  // that edge and only the outer tips fork.
  f.ink.push_back(Tri({0.5f, -0.35f}, {0.78f, -0.45f}, {0.62f, -0.62f}, 0.02f));
  f.ink.push_back(Tri({0.5f, -0.35f}, {0.35f, -0.7f}, {0.62f, -0.62f}, 0.02f));
  f.ink.push_back(E(-0.78f, -0.3f, 0.14f, 0.06f, -0.6f));
  f.detail.push_back(C(-0.5f, 0.02f, 0.07f));
  f.dots.push_back(C(-0.5f, 0.02f, 0.035f));
  f.detail.push_back(Curve({-0.75f, -0.35f}, {-0.3f, -0.05f}, {0.1f, -0.05f}, 0.03f));
  return f;
}

}  // namespace

AnimalFigure DrawAnimal(std::string_view animal) {
  // Built once, at the first call. The transparent std::less<> lets find take the string_view
  // without making a string of it.
  static const std::map<std::string, AnimalFigure (*)(), std::less<>> kFigures = {
      {"cat", Cat},         {"dog", Dog},           {"fox", Fox},           {"owl", Owl},
      {"fish", Fish},       {"frog", Frog},         {"bear", Bear},         {"rabbit", Rabbit},
      {"pig", Pig},         {"cow", Cow},           {"lion", Lion},         {"tiger", Tiger},
      {"panda", Panda},     {"koala", Koala},       {"monkey", Monkey},     {"mouse", Mouse},
      {"duck", Duck},       {"chick", Chick},       {"penguin", Penguin},   {"turtle", Turtle},
      {"snail", Snail},     {"bee", Bee},           {"ladybird", Ladybird}, {"butterfly", Butterfly},
      {"octopus", Octopus}, {"whale", Whale},       {"crab", Crab},         {"elephant", Elephant},
      {"giraffe", Giraffe}, {"zebra", Zebra},       {"horse", Horse},       {"sheep", Sheep},
      {"parrot", Parrot},   {"hedgehog", Hedgehog}, {"squirrel", Squirrel}, {"dolphin", Dolphin},
  };
  auto it = kFigures.find(animal);
  // An unknown name gives an empty figure, not an error. The table holds functions only, so each
  // call draws the figure anew.
  return it == kFigures.end() ? AnimalFigure{} : it->second();
}

}  // namespace brimlo
