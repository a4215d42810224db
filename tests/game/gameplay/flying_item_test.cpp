#include "game/gameplay/flying_item.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/application.h"
#include "game/content/effect_templates.h"

namespace brimlo {
namespace {

// A star's hop goes at most 120 px sideways and 160 px up (the template's ranges); the target
// stands straight above the start, so every point of a flight lies within these bounds.
constexpr glm::vec3 kStart(500, 1000, 0);
constexpr glm::vec3 kTarget(500, 1900, 0);
constexpr float kHopX = 120;

struct Flight {
  FlyingItem* flying;
  int arrivals = 0;
};

TEST(FlyingItem, StarsHopAndLandOnTheirTargetAtEveryFrameTime) {
  for (const double frame : {1.0 / 60, 1.0 / 50, 1.0 / 40, 1.0 / 30, 1.0 / 20}) {
    SCOPED_TRACE(frame);
    engine::Application runtime;
    runtime.Seed(7);
    engine::SceneObject& holder = runtime.CreateObject("Holder");
    engine::SceneObject& area = runtime.CreateObject("Area", &holder);
    engine::SceneObject& anchor = runtime.CreateObject("SpawnStar", &area);
    anchor.GetTransform().SetPosition(kStart);

    // Ten stars at once, as a combo of ten pays them.
    std::vector<Flight> flights(10);
    for (Flight& flight : flights) {
      FlyingItem::Init(runtime, &EffectTemplates::FlyStar(), &anchor, kTarget,
                       [&flight] { ++flight.arrivals; });
      flight.flying = holder.Children().back()->GetComponent<FlyingItem>();
      ASSERT_NE(flight.flying, nullptr);
    }
    int frames = 0;
    auto landed = [&] {
      return std::all_of(flights.begin(), flights.end(), [](const Flight& f) { return f.arrivals > 0; });
    };
    while (!landed() && frames < 200) {
      runtime.Frame(frame);
      ++frames;
      for (const Flight& flight : flights) {
        if (flight.arrivals > 0) continue;
        const glm::vec3 at = flight.flying->icon->GetTransform().Position();
        ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << "frame " << frames;
        ASSERT_LE(std::abs(at.x - kStart.x), kHopX + 0.01f) << "frame " << frames;
        ASSERT_GE(at.y, kStart.y - 0.01f) << "frame " << frames;
        ASSERT_LE(at.y, kTarget.y + 0.01f) << "frame " << frames;
      }
    }
    ASSERT_TRUE(landed()) << "every star reached the counter";
    EXPECT_LT(frames * frame, 1.5) << "a quarter second of hop, then 900 px at 2600 px a second";
    for (const Flight& flight : flights) EXPECT_EQ(flight.arrivals, 1);
  }
}

// Stars flown while what holds them is hidden (the menu while a level plays) can neither fly nor be
// seen: what their landing does happens at once, else the set they pay for would never count.
TEST(FlyingItem, AStarUnderAHiddenHolderLandsAtOnce) {
  engine::Application runtime;
  engine::SceneObject& holder = runtime.CreateObject("Holder");
  engine::SceneObject& area = runtime.CreateObject("Area", &holder);
  engine::SceneObject& anchor = runtime.CreateObject("SpawnStar", &area);
  holder.SetActive(false);
  int arrivals = 0;
  FlyingItem::Init(runtime, &EffectTemplates::FlyStar(), &anchor, kTarget, [&arrivals] { ++arrivals; });
  EXPECT_EQ(arrivals, 1);
  for (int frame = 0; frame < 120; ++frame) runtime.Frame(1.0 / 60);
  EXPECT_EQ(arrivals, 1) << "once";
}

}  // namespace
}  // namespace brimlo
