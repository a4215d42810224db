/*
 * Tests how an AudioSource keeps track of what is playing, using the silent output, so no sound
 * device is needed. The fixture owns an application with one source, and time moves only when a
 * test calls Seconds, which steps frames of a sixtieth of a second. Tests start clips, advance
 * time, then compare the names of the playing clips and the position of the source's own clip.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "audio/audio.h"
#include "engine/audio/audio_test_clips.h"
#include "engine/platform/log.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

using testing::ClipOf;

// A source on the silent output, which every headless run uses.
struct SourceTest : ::testing::Test {
  // Must stay declared before source, which is a reference to a component created inside it;
  // members are initialised in the order they are declared.
  Application runtime;
  AudioSource& source = runtime.CreateObject("speaker").AddComponent<AudioSource>();
  std::shared_ptr<const AudioClip> half = ClipOf("half", 0.5);
  std::shared_ptr<const AudioClip> one = ClipOf("one", 1.0);

  // The added 0.5 rounds to the nearest whole frame, so 0.45 seconds gives 27 frames even if the
  // product falls slightly short of 27.
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) runtime.Frame(1.0 / 60.0);
  }
  std::vector<std::string> Playing() const {
    std::vector<std::string> names;
    for (const auto& clip : source.PlayingClips()) names.push_back(clip->Name());
    return names;
  }
};

TEST_F(SourceTest, AClipPlayedOnceEndsWhenItsLengthOfRealTimeHasPassedWhateverTheTimeScale) {
  EXPECT_FALSE(runtime.Module<Audio>().DeviceOpen());
  // A time scale of 0 freezes game time, yet the clip must still end. Half a second is 30 frames:
  // after 27 it still plays, after 33 it has ended.
  for (double scale : {1.0, 0.0}) {
    runtime.Time().timeScale = scale;
    source.PlayOneShot(half);
    EXPECT_TRUE(source.IsPlaying());
    Seconds(0.45);
    EXPECT_TRUE(source.IsPlaying()) << "time scale " << scale;
    Seconds(0.1);
    EXPECT_FALSE(source.IsPlaying()) << "time scale " << scale;
    EXPECT_TRUE(Playing().empty());
  }
}

TEST_F(SourceTest, ALoopingClipPlaysOnAndItsPositionWrapsAtTheClipsEnd) {
  source.clip = half;
  source.loop = true;
  source.Play();
  Seconds(10.2);
  EXPECT_TRUE(source.IsPlaying());
  // 10.2 seconds is 20 whole passes of the half-second clip and 0.2 seconds into the next.
  EXPECT_NEAR(source.Time(), 0.2, 1e-6);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Time(), 0);
}

TEST_F(SourceTest, OneShotsLayOverTheOwnClipPlayRestartsOnlyTheOwnClipAndStopEndsAll) {
  source.clip = one;
  source.Play();
  Seconds(0.25);
  source.PlayOneShot(half);
  source.PlayOneShot(half);
  EXPECT_EQ(Playing(), (std::vector<std::string>{"one", "half", "half"}));
  EXPECT_NEAR(source.Time(), 0.25, 1e-6);

  source.Play();
  // The list is in starting order. Restarting the own clip drops its old voice and adds a new one
  // at the end, behind the two one-shots, which are left alone.
  EXPECT_EQ(Playing(), (std::vector<std::string>{"half", "half", "one"}));
  EXPECT_EQ(source.Time(), 0) << "Play starts the own clip from the beginning";

  Seconds(0.6);
  EXPECT_EQ(Playing(), (std::vector<std::string>{"one"})) << "the one-shots ran out";
  source.PlayOneShot(half);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());

  source.clip = nullptr;
  source.PlayOneShot(half);
  source.Play();
  EXPECT_EQ(Playing(), (std::vector<std::string>{"half"})) << "Play without a clip starts nothing";
}

TEST_F(SourceTest, AMutedSourcePlaysOnSilentlyAndKeepsItsPlace) {
  source.clip = one;
  source.loop = true;
  source.Play();
  Seconds(0.25);
  source.SetMute(true);
  // Started while muted, it still counts as playing: muting affects only what is heard, not which
  // voices exist or how they advance.
  source.PlayOneShot(half);
  Seconds(0.25);
  EXPECT_TRUE(source.Mute());
  EXPECT_EQ(Playing(), (std::vector<std::string>{"one", "half"}));
  source.SetMute(false);
  EXPECT_NEAR(source.Time(), 0.5, 1e-6) << "the music went on while muted";
}

TEST_F(SourceTest, APausedSourceHoldsEveryVoiceInPlaceAndWhatStartsMeanwhileWaitsAtItsBeginning) {
  source.clip = one;
  source.loop = true;
  source.Play();
  source.PlayOneShot(half);
  Seconds(0.25);
  source.SetMute(true);
  source.Pause();
  // Started during the pause, so it must wait at its beginning through the two seconds that
  // follow, which are longer than the clip itself.
  source.PlayOneShot(half);
  Seconds(2);
  EXPECT_TRUE(source.Paused());
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(Playing().empty());
  EXPECT_NEAR(source.Time(), 0.25, 1e-6) << "the music stands still while paused";

  source.UnPause();
  EXPECT_TRUE(source.Mute()) << "pausing leaves the mute alone";
  EXPECT_EQ(Playing(), (std::vector<std::string>{"one", "half", "half"}));
  // The first one-shot had played 0.25 of its 0.5 seconds before the pause, so it ends within
  // these 0.3 seconds. The second began only at UnPause and still has 0.2 seconds left.
  Seconds(0.3);
  EXPECT_NEAR(source.Time(), 0.55, 1e-6);
  EXPECT_EQ(Playing(), (std::vector<std::string>{"one", "half"}))
      << "the one-shot from before the pause ran out its remaining quarter second";
}

TEST_F(SourceTest, AnInactiveSourcePlaysNothingAndDeactivatingOneSilencesIt) {
  source.clip = one;
  source.loop = true;
  source.Play();
  source.Object().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());

  log::Capture capture;
  // Playing on an inactive object is not an error that stops the game: nothing starts, and the log
  // names both the object and the clip.
  source.PlayOneShot(half);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(capture.Contains("speaker cannot play \"half\""));

  source.Object().SetActive(true);
  // The object is active again, so only the clip's lack of samples can keep it from playing here.
  source.PlayOneShot(ClipOf("empty", 0));
  EXPECT_FALSE(source.IsPlaying()) << "a clip without samples never sounds";
}

}  // namespace
}  // namespace engine
