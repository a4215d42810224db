#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <glm/gtc/quaternion.hpp>
#include <set>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "game/content/box_layout.h"
#include "gl_fixture.h"
#include "png_reading.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace brimlo::testing {
namespace {

constexpr int kWidth = 1080, kHeight = 1920;

// The game's third level (index 2) on a phone-sized window after ten seconds of play, as a PNG.
engine::Bitmap Screenshot(const TempDir& dir, const char* name, bool gles) {
  std::vector<std::string> argv = {BRIMLO_BIN,
                                   "--data-dir",
                                   (dir.path() / name).string(),
                                   "--screenshot",
                                   (dir.path() / (std::string(name) + ".png")).string(),
                                   "--frames",
                                   "600",
                                   "--window",
                                   "1080x1920",
                                   "--start-level",
                                   "2",
                                   "--offline",
                                   "--seed",
                                   "1"};
  if (gles) argv.push_back("--gles");
  const RunResult run = RunProgram(argv);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return ReadPng(dir.path() / (std::string(name) + ".png"));
}

float Saturation(const uint8_t* p) {
  return static_cast<float>(std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]})) / 255.0f;
}

float Brightness(const uint8_t* p) {
  return (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255.0f;
}

class Screenshots : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!GlAvailable()) GTEST_SKIP() << "no GL context can be made here";
    UseOffscreenVideo();
    // The game unloads the GL driver on its way out, and what the driver leaves behind then has no
    // owner that LeakSanitizer can name; the in-process window tests check the drawing for leaks.
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
  }
  TempDir dir;
};

TEST_F(Screenshots, ALevelShowsItsItemsInTheBoxAndTheTraysSevenPlaces) {
  const engine::Bitmap shot = Screenshot(dir, "gl", false);
  ASSERT_EQ(shot.width, kWidth);
  ASSERT_EQ(shot.height, kHeight);

  std::set<uint32_t> colours;
  for (int y = 0; y < kHeight; y += 2)
    for (int x = 0; x < kWidth; x += 2) {
      const uint8_t* p = shot.At(x, y);
      colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
    }
  EXPECT_GT(colours.size(), 5000u) << "a picture, not a blank";

  // The floor inside the rims, as the game's camera sees it: the items are the saturated pixels there.
  engine::Application runtime;
  runtime.Module<engine::Screen>().SetSize(kWidth, kHeight);
  engine::SceneObject& eye = runtime.CreateObject("camera");
  eye.GetTransform().SetPositionAndRotation(
      BoxLayout::kCameraPosition,
      glm::quatLookAtLH(glm::normalize(BoxLayout::kCameraTarget - BoxLayout::kCameraPosition), {0, 1, 0}));
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.fieldOfView = BoxLayout::kCameraFieldOfView;
  const glm::vec3 nearLeft = camera.WorldToScreenPoint({-3, 0.3f, BoxLayout::kCentreZ - 4});
  const glm::vec3 farRight = camera.WorldToScreenPoint({3, 0.3f, BoxLayout::kCentreZ + 4});
  int inside = 0, items = 0;
  for (int y = static_cast<int>(farRight.y); y < static_cast<int>(nearLeft.y); ++y)
    for (int x = static_cast<int>(nearLeft.x); x < static_cast<int>(farRight.x); ++x) {
      ++inside;
      items += Saturation(shot.At(x, y)) > 0.35f;
    }
  ASSERT_GT(inside, 100000);
  EXPECT_GT(items, inside / 10) << "42 items lie in the box";
  EXPECT_LT(items, inside * 9 / 10) << "on a floor that shows between them";

  // Each slot anchor (its screen point) shows a place lighter than the tray around it.
  const int row = static_cast<int>(BoxLayout::kSlotRowFraction * kHeight);
  for (int k = 0; k < 7; ++k) {
    const int at = (2 * k + 1) * kWidth / 14;
    const int between = (k + 1) * kWidth / 7;
    const float slot = Brightness(shot.At(at, row));
    EXPECT_GT(slot, Brightness(shot.At(at, row + 72)) + 0.05f)
        << "slot " << k << " against the band below it";
    if (k < 6) {
      EXPECT_GT(slot, Brightness(shot.At(between, row)) + 0.05f) << "slot " << k << " against the gap";
    }
  }
}

TEST_F(Screenshots, AnEsContextDrawsTheSamePicture) {
  const engine::Bitmap gl = Screenshot(dir, "gl", false);
  const engine::Bitmap es = Screenshot(dir, "es", true);
  ASSERT_EQ(gl.pixels.size(), es.pixels.size());
  ASSERT_FALSE(gl.Empty());
  std::size_t differing = 0;
  int largest = 0;
  for (std::size_t i = 0; i < gl.pixels.size(); ++i) {
    const int d = std::abs(gl.pixels[i] - es.pixels[i]);
    largest = std::max(largest, d);
    differing += d > 0;
  }
  std::printf("OpenGL ES against OpenGL: %zu of %zu channels differ, by %d at most\n", differing,
              gl.pixels.size(), largest);
  RecordProperty("differing_channels", static_cast<int>(differing));
  RecordProperty("largest_difference", largest);
  // The same shaders on the same rasteriser: nearly identical, rounding aside.
  EXPECT_LT(differing, gl.pixels.size() / 200);
  EXPECT_LE(largest, 24);
}

TEST_F(Screenshots, SigtermInTheWindowQuitsAndSaves) {
  ChildProcess game({BRIMLO_BIN, "--data-dir", dir.path().string(), "--window", "270x480"});
  // Once the record is read, the menu's scene loads; a quit from then on has a record to save.
  ASSERT_TRUE(game.WaitForErr("Scene Gameplay loaded", std::chrono::minutes(2))) << game.Err();
  game.Signal(SIGTERM);
  ASSERT_EQ(game.Wait(), 0) << game.Err();
  EXPECT_NE(game.Err().find("Drawing with"), std::string::npos) << game.Err();
  const RunResult stored =
      RunProgram({BRIMLO_BIN, "prefs", "get", "PP_PLAYER_DATA", "--data-dir", dir.path().string()});
  // The record the start-up made, written on the way out.
  EXPECT_EQ(stored.exitCode, 0);
  EXPECT_NE(stored.out.find("\"level\":0,"), std::string::npos) << stored.out;
}

}  // namespace
}  // namespace brimlo::testing
