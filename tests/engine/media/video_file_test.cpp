/*
 * Opens small encoded videos with VideoFile and asks for pictures at chosen times, with decoding
 * done in line, so that no test has to wait for a thread. The fixture writes a video of one second
 * and Open opens whatever `video` names at that moment. A bright bar that moves right from picture
 * to picture, found by BarLeft, tells whether a later picture was really shown. The last test goes
 * through inputs that are refused and reads the error and the log.
 */
#include "engine/media/video_file.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/log.h"
#include "media_files.h"
#include "support/temp_dir.h"
#include "test_doubles/test_media.h"

namespace engine {
namespace {

using brimlo::testing::TempDir;
using testing::BarLeft;
using testing::WriteFile;

// One second of 96 × 64 pictures at 30 a second, with a tone, in a fresh folder.
struct VideoFileTest : ::testing::Test {
  // Declared before `video`, whose initialiser writes into this folder.
  TempDir dir;
  std::filesystem::path video =
      WriteFile(dir.path() / "ad.mp4", brimlo::doubles::EncodeTestVideo(96, 64, 30, 30, true));

  // Uses EXPECT because ASSERT returns without a value and cannot stand in a function that returns
  // one; a failed open therefore comes back as null, and the tests check the result before using
  // it.
  std::unique_ptr<VideoFile> Open(const VideoLimits& limits = {}) {
    std::string error;
    auto opened = VideoFile::Open(video, VideoDecoding::InLine, limits, error);
    EXPECT_TRUE(opened) << error;
    return opened;
  }
};

TEST_F(VideoFileTest, TellsItsSizeLengthAndSoundAndShowsThePictureDueAtEachTime) {
  const auto file = Open();
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Width(), 96);
  EXPECT_EQ(file->Height(), 64);
  EXPECT_NEAR(file->Duration(), 1.0, 0.1);
  ASSERT_TRUE(file->Sound());
  EXPECT_EQ(file->Sound()->SampleRate(), AudioClip::kSampleRate);
  EXPECT_NEAR(file->Sound()->Length(), 1.0, 0.1);
  EXPECT_FALSE(file->Failed());

  const Bitmap* first = file->PictureAt(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->width, 96);
  EXPECT_EQ(first->height, 64);
  EXPECT_EQ(first->At(0, 0)[3], 255) << "opaque";
  EXPECT_LE(BarLeft(*first), 1) << "the first picture has its bar at the left";
  EXPECT_EQ(file->FrameNumber(), 1);
  // Pictures are 1/30 = 0.033 s apart, so at 0.01 the first is still due and the same bitmap comes
  // back.
  EXPECT_EQ(file->PictureAt(0.01), first) << "no new picture is due yet";
  EXPECT_EQ(file->FrameNumber(), 1);

  int barBefore = BarLeft(*first);
  long numberBefore = file->FrameNumber();
  for (double seconds : {0.2, 0.5, 0.9}) {
    SCOPED_TRACE(seconds);
    const Bitmap* picture = file->PictureAt(seconds);
    ASSERT_TRUE(picture);
    EXPECT_GT(BarLeft(*picture), barBefore) << "the bar moves on";
    EXPECT_GT(file->FrameNumber(), numberBefore);
    // Numbers count from 1: at 0.5 s, 0.5 * 30 + 1 = 16, give or take one for rounding at the edge
    // of a picture.
    EXPECT_NEAR(file->FrameNumber(), seconds * 30 + 1, 1);
    barBefore = BarLeft(*picture);
    numberBefore = file->FrameNumber();
  }
  const Bitmap* last = file->PictureAt(5);
  ASSERT_TRUE(last) << "the last picture stays after the end";
  EXPECT_EQ(file->FrameNumber(), 30);
  // 96 - 12 - 1 = 83: the bar has reached the right edge, with room for a width of 12 and one
  // pixel of slack.
  EXPECT_GE(BarLeft(*last), 96 - 96 / 8 - 1);
  EXPECT_FALSE(file->Failed());
}

TEST_F(VideoFileTest, DecodingInLineGivesTheSamePicturesForTheSameTimesEveryTime) {
  const auto one = Open();
  const auto two = Open();
  ASSERT_TRUE(one && two);
  // Uneven steps skip pictures on the way, and 3.0 lies past the end; both files still have to
  // agree on pixels and number.
  for (double seconds : {0.0, 0.1, 0.45, 0.8, 3.0}) {
    SCOPED_TRACE(seconds);
    const Bitmap* a = one->PictureAt(seconds);
    const Bitmap* b = two->PictureAt(seconds);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->pixels, b->pixels);
    EXPECT_EQ(one->FrameNumber(), two->FrameNumber());
  }
}

TEST_F(VideoFileTest, WithoutASoundTrackTheVideoPlaysSilent) {
  // Replaces the fixture's video before Open reads the path.
  video = WriteFile(dir.path() / "silent.mp4", brimlo::doubles::EncodeTestVideo(32, 48, 6, 30, false));
  const auto file = Open();
  ASSERT_TRUE(file);
  EXPECT_FALSE(file->Sound());
  EXPECT_TRUE(file->PictureAt(0));
  EXPECT_EQ(file->Width(), 32);
}

// Widths whose rows are no multiple of the scaler's block: it once wrote past the picture's end.
TEST_F(VideoFileTest, OddWidthsPlayToTheEnd) {
  for (const int width : {90, 50, 18}) {
    video = WriteFile(dir.path() / "odd.mp4", brimlo::doubles::EncodeTestVideo(width, 160, 12, 12, false));
    const auto file = Open();
    ASSERT_TRUE(file) << width;
    // Steps of 0.05 s are shorter than the 1/12 s between pictures, so none is skipped, and the
    // loop runs past the end at 1 s to reach the twelfth.
    for (double seconds = 0; seconds <= 1.2; seconds += 0.05) ASSERT_TRUE(file->PictureAt(seconds)) << width;
    EXPECT_EQ(file->FrameNumber(), 12) << width;
    EXPECT_FALSE(file->Failed()) << width;
  }
}

TEST_F(VideoFileTest, WhatIsNoVideoWithinTheLimitsIsRefusedWithoutNamingItsFolder) {
  VideoLimits narrow;
  narrow.maxSide = 64;
  VideoLimits brief;
  // Half the length of the fixture's video. The message gives the limit as a whole number, so the
  // case below looks for "over the limit of 0".
  brief.maxSeconds = 0.5;
  struct Case {
    std::string file;
    std::optional<std::string> bytes;  // written there, else the file is left as it is
    VideoLimits limits;
    const char* reason;
  };
  const Case cases[] = {
      {"text.mp4", "this is no video at all", {}, "not a video"},
      {"picture.mp4", brimlo::doubles::EncodeTestPng(16, 16, 0xffffffff), {}, "not a video"},
      {"empty.mp4", "", {}, "not a video"},
      {"missing.mp4", std::nullopt, {}, "not a video"},
      {"ad.mp4", std::nullopt, narrow, "over the limit of 64"},
      {"ad.mp4", std::nullopt, brief, "over the limit of 0"},
      {"http://127.0.0.1:9/ad.mp4", std::nullopt, {}, "not a video"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // An address is passed on as it stands; joined to the folder it would be just another missing
    // file. It has to be refused as no video.
    const std::filesystem::path file =
        c.file.starts_with("http") ? std::filesystem::path(c.file) : dir.path() / c.file;
    if (c.bytes) WriteFile(file, *c.bytes);
    // Set up before Open, so that it collects what is logged while the file is being refused.
    const log::Capture capture;
    std::string error;
    EXPECT_FALSE(VideoFile::Open(file, VideoDecoding::InLine, c.limits, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    for (const std::string& line : capture.Lines()) {
      EXPECT_EQ(line.find(dir.path().string()), std::string::npos) << line;
    }
  }
}

}  // namespace
}  // namespace engine
