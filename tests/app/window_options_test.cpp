#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace brimlo {
namespace {

using testing::RunProgram;
using testing::TempDir;

// SDL finds no such video driver: there is no window and no GL context to be had.
class NoVideo : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_VIDEODRIVER", "no-such-driver", 1); }
  void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }
  TempDir dir;
};

TEST_F(NoVideo, TheGamePlaysHeadlessAndSaysSo) {
  const auto run = RunProgram({BRIMLO_BIN, "--data-dir", dir.path().string(), "--frames", "200"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("playing without a window"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Ran 200 frames"), std::string::npos) << run.err;
}

TEST_F(NoVideo, AScreenshotCannotBeTakenAndTheRunFails) {
  const auto run = RunProgram({BRIMLO_BIN, "--data-dir", dir.path().string(), "--screenshot",
                               (dir.path() / "shot.png").string(), "--frames", "10"});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.err.find("No screenshot"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "shot.png"));
}

TEST(WindowOptions, MeaninglessCombinationsAndSizesAreRefused) {
  TempDir dir;
  const std::string d = dir.path().string();
  const std::vector<std::vector<std::string>> refused = {
      {"--screenshot", "x.png"},              // needs --frames
      {"--headless", "--window", "540x960"},  // a window and none
      {"--headless", "--gles"},
      {"--window", "540"},
      {"--window", "540x960x3"},
      {"--window", "0x960"},
      {"--window", "100000x960"},
      {"--start-level", "-1"},
  };
  for (const auto& extra : refused) {
    std::vector<std::string> argv = {BRIMLO_BIN, "--data-dir", d};
    argv.insert(argv.end(), extra.begin(), extra.end());
    const auto run = RunProgram(argv);
    EXPECT_NE(run.exitCode, 0) << extra.front() << " " << extra.back();
  }
}

// The "antialiasing" setting reaches the window: "on" and "off" force multisampling either way,
// "auto" leaves it to the renderer, and a value of no meaning counts as "auto" with a warning.
TEST(WindowOptions, TheAntialiasingSettingChoosesTheEdgeSmoothing) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The GL driver's own allocations lose their owner when it unloads at the game's exit, and a
  // sanitized build would report them as the game's leaks.
  const char* sanitizer = getenv("ASAN_OPTIONS");
  const std::optional<std::string> sanitizerBefore =
      sanitizer ? std::optional<std::string>(sanitizer) : std::nullopt;
  setenv("ASAN_OPTIONS", (sanitizerBefore.value_or("") + ":detect_leaks=0").c_str(), 1);
  const struct {
    const char* value;
    bool smoothed;
    bool warned;
  } cases[] = {{"on", true, false}, {"off", false, false}, {"sideways", false, true}};
  for (const auto& c : cases) {
    TempDir dir;
    const auto settings = dir.path() / "settings.json";
    std::ofstream(settings) << R"({"antialiasing": ")" << c.value << R"("})";
    const auto run = RunProgram({BRIMLO_BIN, "--data-dir", dir.path().string(), "--settings",
                                 settings.string(), "--offline", "--frames", "2"});
    if (run.err.find("playing without a window") != std::string::npos) GTEST_SKIP() << "no GL context here";
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const bool software = run.err.find("is a software renderer") != std::string::npos;
    const bool smoothed = run.err.find("edges are smoothed with 4 samples") != std::string::npos;
    // An unknown value is "auto": smoothed exactly on a graphics card.
    EXPECT_EQ(smoothed, c.warned ? !software : c.smoothed) << c.value << "\n" << run.err;
    EXPECT_EQ(run.err.find("'antialiasing' takes") != std::string::npos, c.warned) << c.value;
  }
  if (sanitizerBefore)
    setenv("ASAN_OPTIONS", sanitizerBefore->c_str(), 1);
  else
    unsetenv("ASAN_OPTIONS");
  unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace brimlo
