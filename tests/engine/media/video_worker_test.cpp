#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/media/video_file.h"
#include "media_files.h"
#include "support/temp_dir.h"
#include "test_doubles/test_media.h"

namespace engine {
namespace {

using brimlo::testing::TempDir;
using testing::BarLeft;
using testing::WriteFile;

// Asks for the picture due at `seconds` until one comes whose bar starts at `barFrom` or further
// right, within a generous bound.
const Bitmap* WaitForPicture(VideoFile& video, double seconds, int barFrom) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    const Bitmap* picture = video.PictureAt(seconds);
    if (picture && BarLeft(*picture) >= barFrom) return picture;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return nullptr;
}

TEST(VideoWorker, DecodesAheadOnItsThreadAndStopsWhenTheVideoGoes) {
  const TempDir dir;
  const auto file = WriteFile(dir.path() / "ad.mp4", brimlo::doubles::EncodeTestVideo(96, 64, 30, 30, true));
  std::string error;
  auto video = VideoFile::Open(file, VideoDecoding::Worker, {}, error);
  ASSERT_TRUE(video) << error;
  EXPECT_TRUE(video->Sound());

  const Bitmap* first = WaitForPicture(*video, 0, 0);
  ASSERT_TRUE(first);
  EXPECT_LE(BarLeft(*first), 1);
  const Bitmap* middle = WaitForPicture(*video, 0.5, 30);
  ASSERT_TRUE(middle) << "pictures come as time goes on";
  const Bitmap* last = WaitForPicture(*video, 5, 96 - 96 / 8 - 1);
  ASSERT_TRUE(last) << "the last picture comes and stays";
  EXPECT_EQ(video->FrameNumber(), 30);
  EXPECT_FALSE(video->Failed());

  // A second video destroyed while its worker is still ahead of it.
  auto early = VideoFile::Open(file, VideoDecoding::Worker, {}, error);
  ASSERT_TRUE(early) << error;
  early.reset();
}

}  // namespace
}  // namespace engine
