#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "gl_fixture.h"
#include "png_reading.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace brimlo::testing {
namespace {

constexpr int kWidth = 270, kHeight = 480;
const char* const kScreens[] = {
    "main_menu",  "booster_selection",    "gameplay",     "claim_star", "new_items",
    "out_of_box", "chest_before_opening", "chest_opened", "shop",       "settings"};

// The documentation's pictures, drawn small: every screen is reached and drawn, and each shows
// something of its own.
TEST(DocScreenshots, EveryScreenIsReachedAndDrawnApart) {
  if (!GlAvailable()) GTEST_SKIP() << "no GL context can be made here";
  UseOffscreenVideo();
  // The game unloads the GL driver on its way out; see screenshot_test.cpp.
  setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
  TempDir dir;
  const RunResult run = RunProgram({BRIMLO_SCREENSHOTS_BIN, "--out", dir.path().string(), "--size",
                                    std::to_string(kWidth) + "x" + std::to_string(kHeight)});
  ASSERT_EQ(run.exitCode, 0) << run.err;

  std::set<std::vector<uint8_t>> seen;
  for (const char* screen : kScreens) {
    SCOPED_TRACE(screen);
    const engine::Bitmap shot = ReadPng(dir.path() / (std::string(screen) + ".png"));
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);
    std::set<uint32_t> colours;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const uint8_t* p = shot.At(x, y);
        colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
      }
    EXPECT_GT(colours.size(), 200u) << "a picture, not a blank";
    EXPECT_TRUE(seen.insert(shot.pixels).second) << "the same picture as another screen";
  }
}

}  // namespace
}  // namespace brimlo::testing
