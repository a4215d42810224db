#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/input/pointer_input.h"
#include "engine/render/camera.h"
#include "game/autoplay/item_sight.h"
#include "support/gameplay_driver.h"

namespace brimlo {
namespace {

using testing::GameFixture;
using testing::GameplayDriver;

struct ItemSightTest : ::testing::Test {
  GameFixture f;
  GameplayDriver play{f};
  ItemSight sight;  // kept across the frames, as the built-in player keeps it

  // What a look without memory finds: every touchable item asked through the whole pick.
  std::vector<ItemSight::Seen> Truth() const {
    const engine::Camera* camera = play.Gameplay().mainCamera.Get();
    auto& pointer = f.runtime->Module<engine::PointerInput>();
    constexpr float kReach = 0.3f;
    const glm::vec3 offsets[] = {{0, 0, 0}, {kReach, 0, 0}, {-kReach, 0, 0}, {0, 0, kReach}, {0, 0, -kReach}};
    std::vector<ItemSight::Seen> seen;
    for (ItemTouch* item : play.Items().itemArray) {
      if (!item->CanTouch || !item->Object().ActiveInHierarchy()) continue;
      for (const glm::vec3& offset : offsets) {
        const glm::vec3 at =
            camera->WorldToScreenPoint(item->GetTransform().Position() + offset * item->initScale);
        if (at.z > 0 && pointer.Pick(glm::vec2(at)) == &item->Object()) {
          seen.push_back({item, glm::vec2(at)});
          break;
        }
      }
    }
    return seen;
  }

  void ExpectSameAsTruth(const char* when) {
    const std::vector<ItemSight::Seen> looked = sight.Look(*f.runtime);
    const std::vector<ItemSight::Seen> truth = Truth();
    ASSERT_EQ(looked.size(), truth.size()) << when;
    for (std::size_t i = 0; i < truth.size(); ++i) {
      EXPECT_EQ(looked[i].item, truth[i].item) << when << ", item " << i;
      EXPECT_EQ(looked[i].at, truth[i].at) << when << ", item " << i;
    }
  }
};

// The pile moves after every tap (the tapped item leaves, its neighbours fall into the gap, the
// tray's items turn): what it remembers must stay what a fresh look would see, frame by frame.
TEST_F(ItemSightTest, SeesWhatAFreshLookSeesWhileThePileMovesUnderTaps) {
  play.StartUp();
  play.StartLevel(5);
  ASSERT_TRUE(play.UntilTouchOpens());
  for (int tap = 0; tap < 6; ++tap) {  // fewer than the tray holds, whatever merges
    ExpectSameAsTruth("at the landing");
    const std::vector<ItemSight::Seen> seen = sight.Look(*f.runtime);
    ASSERT_FALSE(seen.empty());
    auto& pointer = f.runtime->Module<engine::PointerInput>();
    pointer.InjectPress(seen.front().at);
    pointer.InjectRelease(seen.front().at);
    for (int frame = 0; frame < 20; ++frame) {
      f.Frames(1);
      ExpectSameAsTruth("in flight");
    }
    ASSERT_TRUE(play.UntilTouchOpens());
  }
}

// A control laid over the box hides what lies behind it, though the rays have not changed.
TEST_F(ItemSightTest, ControlsShownOverTheBoxHideTheItemsBehindThem) {
  play.StartUp();
  play.StartLevel(5);
  ASSERT_TRUE(play.UntilTouchOpens());
  ASSERT_FALSE(sight.Look(*f.runtime).empty());
  engine::SceneObject* pause = f.runtime->FindObject("PausePanel", true);
  ASSERT_NE(pause, nullptr);
  pause->SetActive(true);
  ExpectSameAsTruth("under the pause panel");
  EXPECT_TRUE(sight.Look(*f.runtime).empty());
  pause->SetActive(false);
  ExpectSameAsTruth("with the panel gone");
  EXPECT_FALSE(sight.Look(*f.runtime).empty());
}

}  // namespace
}  // namespace brimlo
