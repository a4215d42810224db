/*
 * Paints the interface's icons and button faces from simple shapes instead of loading pictures,
 * and registers each under the name that images ask for. An icon is a function that draws on a
 * ShapePainter, in a square running from about -1 to 1 with y upwards; Icon wraps it into a sprite
 * source. Most icons start with Solid, which lays down a rimmed pale body, and then add dark or
 * shaded details, so the order of the fills is the order of the layers. The bodies stay close to
 * white so that an image's tint can colour them.
 */
#include "game/content/ui_sprites.h"

#include "game/content/chest_sprites.h"

#include <cmath>
#include <numbers>

#include "engine/render/shape_painter.h"
#include "engine/render/sprite_library.h"

namespace brimlo {
namespace {

using engine::Bitmap;
using engine::Shape;
using engine::ShapePainter;
namespace s = engine::shapes;
constexpr float kPi = std::numbers::pi_v<float>;

const glm::vec4 kWhite{1.0f};
const glm::vec4 kShade{0.78f, 0.78f, 0.8f, 1.0f};
const glm::vec4 kDark{0.25f, 0.25f, 0.3f, 1.0f};
// A soft dark rim under every icon keeps it readable on light and dark backgrounds alike.
const glm::vec4 kRim{0.0f, 0.0f, 0.05f, 0.45f};

// The function is moved into the source's closure, so it lives as long as the source does, and
// each painting gets a new painter over the bitmap it is given.
engine::SpriteSource Icon(std::function<void(ShapePainter&)> paint) {
  engine::SpriteSource source;
  source.width = source.height = 160;
  source.paint = [paint = std::move(paint)](Bitmap& b) {
    ShapePainter painter(b);
    paint(painter);
  };
  return source;
}

// The shape with a rim, then filled white over a lower shade: a little depth for every icon.
void Solid(ShapePainter& p, const Shape& shape) {
  // Painted first and 0.06 larger, so only a border of it shows once the body covers the middle. A
  // shape has to leave that much room: a circle of 0.86 reaches 0.92 with its rim.
  p.Fill(s::Grow(shape, 0.06f), kRim);
  p.FillGradient(shape, kWhite, kShade);
}

void Star(ShapePainter& p) {
  // A point aimed straight up would reach 0.04 + 0.86 + 0.04, and 1.0 with the rim, so the star
  // has no room left to grow.
  Solid(p, s::Grow(s::Star({0, 0.04f}, 5, 0.86f, 0.4f), 0.04f));
}

void Sets(ShapePainter& p) {
  // Three little cubes stacked: the sets still in the box.
  for (glm::vec2 at : {glm::vec2(-0.42f, -0.36f), glm::vec2(0.42f, -0.36f), glm::vec2(0, 0.36f)})
    Solid(p, s::RoundedBox(at, {0.34f, 0.34f}, 0.1f));
}

void Clock(ShapePainter& p) {
  Solid(p, s::Circle({0, 0}, 0.82f));
  p.Fill(s::Ring({0, 0}, 0.66f, 0.05f), kDark);
  // The long hand points to twelve and the short one close to four.
  p.Fill(s::Stroke({{0, 0}, {0, 0.5f}}, 0.07f), kDark);
  p.Fill(s::Stroke({{0, 0}, {0.36f, -0.18f}}, 0.07f), kDark);
  p.Fill(s::Circle({0, 0}, 0.1f), kDark);
}

void Pause(ShapePainter& p) {
  Solid(p, s::Circle({0, 0}, 0.86f));
  p.Fill(s::RoundedBox({-0.22f, 0}, {0.11f, 0.38f}, 0.06f), kDark);
  p.Fill(s::RoundedBox({0.22f, 0}, {0.11f, 0.38f}, 0.06f), kDark);
}

void Coin(ShapePainter& p) {
  Solid(p, s::Circle({0, 0}, 0.84f));
  p.Fill(s::Ring({0, 0}, 0.62f, 0.06f), kShade);
  p.Fill(s::Grow(s::Star({0, 0.03f}, 5, 0.4f, 0.18f), 0.02f), kShade);
}

void Chest(ShapePainter& p) {
  // The lid is the top of a circle, cut by a box from 0.1 to 0.9. It overlaps the body, which ends
  // at 0.25, so no gap opens between them, and the flat cut at 0.9 leaves room for the rim.
  Solid(p,
        s::Union(s::RoundedBox({0, -0.25f}, {0.82f, 0.5f}, 0.1f),
                 s::Intersect(s::Circle({0, 0.15f}, 0.82f), s::RoundedBox({0, 0.5f}, {0.82f, 0.4f}, 0.0f))));
  // The dark band from 0.16 to 0.28 hides the line where lid and body meet.
  p.Fill(s::RoundedBox({0, 0.22f}, {0.82f, 0.06f}, 0.02f), kDark);
  p.Fill(s::RoundedBox({0, 0.08f}, {0.14f, 0.2f}, 0.05f), kDark);
}

void Gift(ShapePainter& p) {
  Solid(p, s::RoundedBox({0, -0.2f}, {0.72f, 0.56f}, 0.08f));
  p.Fill(s::RoundedBox({0, -0.2f}, {0.12f, 0.56f}, 0.0f), kShade);
  // The bow's rim by hand: the same two ellipses, a little larger, under the white ones. Both
  // loops go in one fill, so the half-clear rim doesn't double where they touch.
  p.Fill(s::Union(s::Ellipse({-0.28f, 0.55f}, {0.28f, 0.16f}), s::Ellipse({0.28f, 0.55f}, {0.28f, 0.16f})),
         kRim);
  p.Fill(s::Union(s::Ellipse({-0.28f, 0.55f}, {0.22f, 0.11f}), s::Ellipse({0.28f, 0.55f}, {0.22f, 0.11f})),
         kWhite);
}

void Heart(ShapePainter& p) {
  Solid(p, s::Heart({0, 0}, 1.7f));
}

void Play(ShapePainter& p) {
  Solid(p, s::Grow(s::Polygon({{-0.45f, -0.66f}, {-0.45f, 0.66f}, {0.7f, 0}}), 0.1f));
}

void Close(ShapePainter& p) {
  Solid(p, s::Circle({0, 0}, 0.86f));
  p.Fill(s::Stroke({{-0.36f, -0.36f}, {0.36f, 0.36f}}, 0.1f), kDark);
  p.Fill(s::Stroke({{-0.36f, 0.36f}, {0.36f, -0.36f}}, 0.1f), kDark);
}

void Check(ShapePainter& p) {
  Solid(p, s::Stroke({{-0.6f, 0.0f}, {-0.18f, -0.45f}, {0.62f, 0.5f}}, 0.16f));
}

void Lock(ShapePainter& p) {
  // Body and shackle are joined before they are painted. Two calls to Solid would draw the second
  // part's rim across the first.
  Solid(p,
        s::Union(s::RoundedBox({0, -0.3f}, {0.62f, 0.48f}, 0.1f), s::Arc({0, 0.2f}, 0.38f, 0.12f, 0, kPi)));
  p.Fill(s::Circle({0, -0.25f}, 0.12f), kDark);
}

void Settings(ShapePainter& p) {
  // The hole is cut out, not painted, so the background shows through. The rim grows inwards as
  // well, narrowing the clear part from 0.26 to 0.2.
  Solid(p, s::Subtract(s::Grow(s::Star({0, 0}, 8, 0.82f, 0.6f), 0.06f), s::Circle({0, 0}, 0.26f)));
}

void Magnet(ShapePainter& p) {
  // Angles from pi to 2 pi are the lower half of the ring, so the horseshoe opens upwards; the two
  // legs start at 0.05, a little below its ends at 0.1, to overlap them.
  const Shape horseshoe = s::Arc({0, 0.1f}, 0.45f, 0.22f, kPi, 2 * kPi);
  Solid(p, s::Union({horseshoe, s::RoundedBox({-0.45f, 0.35f}, {0.22f, 0.3f}, 0.04f),
                     s::RoundedBox({0.45f, 0.35f}, {0.22f, 0.3f}, 0.04f)}));
  // Dark pole tips over the top 0.2 of each leg.
  p.Fill(s::RoundedBox({-0.45f, 0.55f}, {0.22f, 0.1f}, 0.02f), kDark);
  p.Fill(s::RoundedBox({0.45f, 0.55f}, {0.22f, 0.1f}, 0.02f), kDark);
}

void Timer(ShapePainter& p) {
  // An hourglass.
  Solid(p,
        s::Union(
            {s::RoundedBox({0, 0.78f}, {0.6f, 0.1f}, 0.05f), s::RoundedBox({0, -0.78f}, {0.6f, 0.1f}, 0.05f),
             s::Polygon(
                 {{-0.48f, 0.7f}, {0.48f, 0.7f}, {0.1f, 0}, {0.48f, -0.7f}, {-0.48f, -0.7f}, {-0.1f, 0}})}));
  // The sand: a heap rising from the bottom and a funnel sinking to the waist. Both keep inside
  // the glass, which is about 0.33 to each side at 0.42, where the sand is 0.2.
  p.Fill(s::Polygon({{-0.28f, -0.62f}, {0.28f, -0.62f}, {0, -0.3f}}), kDark);
  p.Fill(s::Polygon({{-0.2f, 0.42f}, {0.2f, 0.42f}, {0, 0.15f}}), kDark);
}

void Hint(ShapePainter& p) {
  // A light bulb.
  Solid(p, s::Union(s::Circle({0, 0.22f}, 0.58f), s::RoundedBox({0, -0.52f}, {0.28f, 0.3f}, 0.08f)));
  p.Fill(s::RoundedBox({0, -0.5f}, {0.3f, 0.05f}, 0.03f), kDark);
  p.Fill(s::RoundedBox({0, -0.66f}, {0.26f, 0.05f}, 0.03f), kDark);
  p.Fill(s::Stroke({{-0.16f, 0.05f}, {0, 0.3f}, {0.16f, 0.05f}}, 0.05f), kDark);
}

void Shuffle(ShapePainter& p) {
  // Two arrows chasing each other round.
  const Shape upper = s::Arc({0, 0}, 0.55f, 0.13f, kPi * 0.15f, kPi * 0.95f);
  const Shape lower = s::Arc({0, 0}, 0.55f, 0.13f, kPi * 1.15f, kPi * 1.95f);
  // Sits at the arc's left end and points down, so the arrows run anticlockwise. The other head is
  // this one turned half round the centre, with every sign changed; edit the two together.
  const Shape headA = s::Polygon({{-0.82f, 0.12f}, {-0.3f, 0.12f}, {-0.56f, -0.25f}});
  const Shape headB = s::Polygon({{0.82f, -0.12f}, {0.3f, -0.12f}, {0.56f, 0.25f}});
  Solid(p, s::Union({upper, lower, headA, headB}));
}

void Shop(ShapePainter& p) {
  // A shopping bag with its handle.
  Solid(p,
        s::Union(s::RoundedBox({0, -0.3f}, {0.66f, 0.52f}, 0.12f), s::Arc({0, 0.22f}, 0.32f, 0.09f, 0, kPi)));
  p.Fill(s::Circle({-0.32f, 0.05f}, 0.07f), kDark);
  p.Fill(s::Circle({0.32f, 0.05f}, 0.07f), kDark);
}

void Home(ShapePainter& p) {
  // The walls reach up to 0.13, past the roof's base, so the two join without a gap.
  Solid(p, s::Union(s::Grow(s::Polygon({{-0.78f, 0.1f}, {0.78f, 0.1f}, {0, 0.78f}}), 0.06f),
                    s::RoundedBox({0, -0.35f}, {0.56f, 0.48f}, 0.06f)));
  // The door's foot is at -0.83, level with the foot of the walls.
  p.Fill(s::RoundedBox({0, -0.5f}, {0.16f, 0.33f}, 0.06f), kDark);
}

void Badge(ShapePainter& p) {
  Solid(p, s::Circle({0, 0}, 0.8f));
  p.Fill(s::Circle({0, 0}, 0.5f), kWhite);
}

void Ufo(ShapePainter& p) {
  Solid(p, s::Union(s::Ellipse({0, -0.1f}, {0.86f, 0.3f}), s::Circle({0, 0.12f}, 0.4f)));
  p.Fill(s::Ellipse({0, 0.25f}, {0.26f, 0.18f}), {0.55f, 0.8f, 1.0f, 1.0f});
  for (float x : {-0.5f, 0.0f, 0.5f}) p.Fill(s::Circle({x, -0.14f}, 0.08f), kDark);
}

void CoinPile(ShapePainter& p) {
  // Coins stacked three high beside a leaning one.
  for (float y : {-0.6f, -0.38f, -0.16f}) {
    // Each coin gets its own Solid, from the bottom up: the rim of the upper coin darkens the one
    // below and keeps them apart, which a single union would lose.
    Solid(p, s::Ellipse({-0.28f, y}, {0.5f, 0.2f}));
    p.Fill(s::Ellipse({-0.28f, y + 0.03f}, {0.34f, 0.1f}), kShade);
  }
  // Painted after the stack, so it stands in front.
  Solid(p, s::Circle({0.38f, 0.12f}, 0.46f));
  p.Fill(s::Ring({0.38f, 0.12f}, 0.33f, 0.04f), kShade);
  p.Fill(s::Grow(s::Star({0.38f, 0.14f}, 5, 0.2f, 0.09f), 0.01f), kShade);
}

void CoinVideo(ShapePainter& p) {
  // A screen playing a video, a coin on its corner.
  Solid(p, s::RoundedBox({-0.08f, 0.1f}, {0.74f, 0.52f}, 0.14f));
  p.Fill(s::Grow(s::Polygon({{-0.3f, 0.38f}, {-0.3f, -0.18f}, {0.2f, 0.1f}}), 0.04f), kDark);
  // A second Solid on purpose: the coin's rim separates it from the screen it overlaps.
  Solid(p, s::Circle({0.52f, -0.5f}, 0.36f));
  p.Fill(s::Ring({0.52f, -0.5f}, 0.25f, 0.04f), kShade);
}

// Shared by both sound icons, so the speaker doesn't shift when the setting is switched.
Shape Speaker() {
  return s::Union(s::RoundedBox({-0.5f, 0}, {0.18f, 0.22f}, 0.04f),
                  s::Polygon({{-0.45f, 0.2f}, {-0.05f, 0.55f}, {-0.05f, -0.55f}, {-0.45f, -0.2f}}));
}

void SoundOn(ShapePainter& p) {
  // The waves open to the right, about 52 degrees to each side of the x axis.
  Solid(p, s::Union({Speaker(), s::Arc({0, 0}, 0.3f, 0.07f, -0.9f, 0.9f),
                     s::Arc({0, 0}, 0.58f, 0.07f, -0.9f, 0.9f)}));
}

// A dark stroke across: "off", in any tint.
void Off(ShapePainter& p) {
  // The wider stroke is the rim of the narrower one. Callers paint this last, so that it crosses
  // everything else.
  p.Fill(s::Stroke({{-0.72f, 0.72f}, {0.72f, -0.72f}}, 0.12f), kRim);
  p.Fill(s::Stroke({{-0.72f, 0.72f}, {0.72f, -0.72f}}, 0.08f), kDark);
}

void SoundOff(ShapePainter& p) {
  Solid(p, Speaker());
  Off(p);
}

Shape Phone() {
  return s::RoundedBox({0, 0}, {0.3f, 0.56f}, 0.1f);
}

void VibrateOn(ShapePainter& p) {
  // The phone and the zigzags at its sides are one union, with one rim around each separate piece.
  Solid(p, s::Union({Phone(),
                     s::Stroke({{-0.55f, 0.3f}, {-0.48f, 0.1f}, {-0.55f, -0.1f}, {-0.48f, -0.3f}}, 0.05f),
                     s::Stroke({{0.55f, 0.3f}, {0.48f, 0.1f}, {0.55f, -0.1f}, {0.48f, -0.3f}}, 0.05f)}));
  p.Fill(s::RoundedBox({0, 0.04f}, {0.2f, 0.38f}, 0.04f), kDark);
}

void VibrateOff(ShapePainter& p) {
  Solid(p, Phone());
  p.Fill(s::RoundedBox({0, 0.04f}, {0.2f, 0.38f}, 0.04f), kDark);
  Off(p);
}

// A rounded button face in `top` to `bottom` with a darker lip below, stretched by its nine cells.
engine::SpriteSource Button(glm::vec4 top, glm::vec4 bottom) {
  engine::SpriteSource source;
  source.width = source.height = 128;
  source.texelsPerUnit = 2.0f;
  // The edge cells are 48 texels wide, which leaves 32 of the 128 in the middle to stretch.
  source.border = glm::vec4(48.0f);
  source.paint = [top, bottom](Bitmap& b) {
    ShapePainter p(b);
    // Forty texels in the painter's units. It must stay under the border of 48, or the round
    // corners would run into the stretched cells and bend out of shape.
    const float r = 40.0f * p.PixelSize();
    p.Fill(s::RoundedBox({0, 0}, {1, 1}, r), bottom * glm::vec4(0.7f, 0.7f, 0.7f, 1.0f));
    // The face runs from -0.84 to 1, so the darker shape beneath shows for 0.16 at the bottom as
    // the lip, about 10 texels.
    p.FillGradient(s::RoundedBox({0, 0.08f}, {1, 0.92f}, r), top, bottom);
    // A soft shine across the upper half.
    p.Fill(s::RoundedBox({0, 0.55f}, {0.85f, 0.22f}, r * 0.6f), {1, 1, 1, 0.18f});
  };
  return source;
}

}  // namespace

// The names are the keys that images use, so renaming one here means changing every image that
// asks for it.
void RegisterUiSprites(engine::SpriteLibrary& library) {
  library.Register("star", Icon(Star));
  library.Register("sets", Icon(Sets));
  library.Register("clock", Icon(Clock));
  library.Register("pause", Icon(Pause));
  library.Register("coin", Icon(Coin));
  library.Register("chest", Icon(Chest));
  library.Register("gift", Icon(Gift));
  library.Register("heart", Icon(Heart));
  library.Register("play", Icon(Play));
  library.Register("close", Icon(Close));
  library.Register("check", Icon(Check));
  library.Register("lock", Icon(Lock));
  library.Register("settings", Icon(Settings));
  library.Register("magnet", Icon(Magnet));
  library.Register("timer", Icon(Timer));
  library.Register("hint", Icon(Hint));
  library.Register("shuffle", Icon(Shuffle));
  library.Register("shop", Icon(Shop));
  library.Register("home", Icon(Home));
  library.Register("badge", Icon(Badge));
  library.Register("ufo", Icon(Ufo));
  library.Register("coin_pile", Icon(CoinPile));
  library.Register("coin_video", Icon(CoinVideo));
  library.Register("sound_on", Icon(SoundOn));
  library.Register("sound_off", Icon(SoundOff));
  library.Register("vibrate_on", Icon(VibrateOn));
  library.Register("vibrate_off", Icon(VibrateOff));
  // Buttons take their colour from the image's tint, as the icons do.
  for (const char* button : {"button", "button_green", "boosterButton", "watch_video"})
    library.Register(button, Button(kWhite, kShade));
  // The chest sprites go into the same library, so one call here registers them too.
  RegisterChestSprites(library);
}

}  // namespace brimlo
