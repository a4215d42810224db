/*
 * Exercises the sound controller on simulated frames: two sources for effects and one for music,
 * plus a warning that repeats through a routine. The tests start sounds, advance the clock with
 * Seconds() and read which clips are still playing on which source. Muting is checked apart from
 * playing, since a muted source keeps running.
 */
#include "game/services/sound/sound_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "game/core/data_controller.h"
#include "support/game_fixture.h"

namespace brimlo {
namespace {

// A source can play several clips at once, so this gives a list, in the order the source reports
// them.
std::vector<std::string> Playing(const engine::Ref<engine::AudioSource>& source) {
  std::vector<std::string> names;
  for (const auto& clip : source->PlayingClips()) names.push_back(clip->Name());
  return names;
}

// The controller alone, with the game's clips, on a runtime without a sound card.
struct SoundControllerTest : ::testing::Test {
  testing::GameFixture f;
  // Declared after f, whose runtime creates the component.
  SoundController& sound = f.runtime->CreateObject("SoundController").AddComponent<SoundController>();

  // Converts to frames at 60 per second. Adding 0.5 rounds to the nearest frame, so 0.15 s gives 9
  // frames even if the product falls just below 9.
  void Seconds(double s) { f.Frames(static_cast<int>(s * 60 + 0.5)); }
  // Looks at the two effect sources but not at BGM.
  bool Sounding(const std::string& name) const {
    for (const auto* source : {&sound.Sound, &sound.Sound2})
      for (const std::string& playing : Playing(*source))
        if (playing == name) return true;
    return false;
  }
};

TEST_F(SoundControllerTest, TwoEffectsInOneFrameTakeBothSourcesAndAThirdIsLaidOverTheSecond) {
  sound.PlaySound("1");
  sound.PlaySound("2");
  EXPECT_EQ(Playing(sound.Sound), (std::vector<std::string>{"1"}));
  EXPECT_EQ(Playing(sound.Sound2), (std::vector<std::string>{"2"}));
  sound.PlaySound("3");
  EXPECT_EQ(Playing(sound.Sound), (std::vector<std::string>{"1"}));
  EXPECT_EQ(Playing(sound.Sound2), (std::vector<std::string>{"2", "3"})) << "nothing was stopped";

  // Runs three frames past the end of "1". Sound2 may still be busy, which does not matter because
  // a free Sound is taken first.
  Seconds(sound.GetAudioClipByName("1")->Length() + 0.05);
  sound.PlaySound("tapObject");
  EXPECT_EQ(Playing(sound.Sound), (std::vector<std::string>{"tapObject"})) << "Sound is free again";
  sound.StopSound();
  EXPECT_FALSE(sound.Sound->IsPlaying() || sound.Sound2->IsPlaying());
}

TEST_F(SoundControllerTest, NamesMatchExactlyAndAnUnknownNamePlaysNothing) {
  // Near misses: wrong case, digits on either side of 1 to 8, a shortened music name and a
  // trailing space.
  for (const char* unknown : {"", "starcollect", "9", "0", "BGM", "tapObject "}) {
    engine::log::Capture capture;
    sound.PlaySound(unknown);
    EXPECT_FALSE(sound.Sound->IsPlaying() || sound.Sound2->IsPlaying()) << '"' << unknown << '"';
    EXPECT_TRUE(capture.Contains("There is no sound named")) << '"' << unknown << '"';
  }
  auto first = std::make_shared<const engine::AudioClip>("twice", std::vector<int16_t>(441));
  auto second = std::make_shared<const engine::AudioClip>("twice", std::vector<int16_t>(882));
  // The null entry must be skipped, and the first of two equal names wins. Replacing the list also
  // makes "starCollect" unknown.
  sound.AudioClips = {nullptr, first, second};
  EXPECT_EQ(sound.GetAudioClipByName("twice"), first);
  EXPECT_EQ(sound.GetAudioClipByName("starCollect"), nullptr);
}

TEST_F(SoundControllerTest, WithSoundOffEverythingPlaysOnMutedAndTheMusicResumesInPlace) {
  auto& data = f.runtime->CreateObject("DataController").AddComponent<DataController>();
  // Set before Init(), which applies this one switch to the effect sources and the music alike.
  data.GetPlayerData().music = false;
  sound.Init();
  for (const auto* source : {&sound.Sound, &sound.Sound2, &sound.BGM}) EXPECT_TRUE((*source)->Mute());
  EXPECT_EQ(Playing(sound.BGM), (std::vector<std::string>{"BGM1"}));
  sound.PlaySound("button");
  EXPECT_EQ(Playing(sound.Sound), (std::vector<std::string>{"button"})) << "started on the muted source";

  Seconds(2);
  sound.MuteSound(false);
  sound.MuteBGM(false);
  EXPECT_FALSE(sound.Sound->Mute() || sound.Sound2->Mute() || sound.BGM->Mute());
  EXPECT_NEAR(sound.BGM->Time(), 2, 1e-6) << "the music went on while muted";
}

TEST_F(SoundControllerTest, TheMusicLoopsUntilStoppedAndAClipPlayedWithoutLoopEnds) {
  sound.PlayBGM("BGM1", true);
  const double length = sound.BGM->clip->Length();
  // Two full loops and one second more, so the position must be back at 1. The tight tolerance
  // needs two lengths to make a whole number of frames, because Seconds() rounds.
  Seconds(2 * length + 1);
  EXPECT_EQ(Playing(sound.BGM), (std::vector<std::string>{"BGM1"}));
  EXPECT_NEAR(sound.BGM->Time(), 1, 1e-6);
  sound.StopBGM();
  EXPECT_FALSE(sound.BGM->IsPlaying());

  sound.PlayBGM("gameReward", false);
  EXPECT_EQ(Playing(sound.BGM), (std::vector<std::string>{"gameReward"}));
  Seconds(sound.BGM->clip->Length() + 0.05);
  EXPECT_FALSE(sound.BGM->IsPlaying());

  // Music is running again, so the unknown name has something to stop.
  sound.PlayBGM("BGM1", true);
  sound.PlayBGM("no such music", true);
  EXPECT_FALSE(sound.BGM->IsPlaying()) << "an unknown name ends the music";
}

TEST_F(SoundControllerTest, TheWarningRepeatsEveryElevenRealSecondsWhileTimeStandsStillUntilStopped) {
  sound.StopWarning();
  EXPECT_FALSE(sound.CPlayWarning) << "stopping before any warning does nothing";

  // Game time stands still from here, so the repeat can only come from real time.
  f.runtime->Time().timeScale = 0;
  sound.PlayWarning();
  EXPECT_TRUE(Sounding("Arlam"));
  Seconds(5);
  EXPECT_FALSE(Sounding("Arlam"));
  // The warning starts at 0 s and the loop begins at 5 s. Round 1 finds silence at 10.9 and sound
  // at 11.05; round 2 finds silence at 21.95 and sound at 22.1, around the repeats due at 11 and
  // 22.
  for (int round = 1; round <= 2; ++round) {
    Seconds(5.9);
    EXPECT_FALSE(Sounding("Arlam")) << "round " << round << " came early";
    Seconds(0.15);
    EXPECT_TRUE(Sounding("Arlam")) << "round " << round;
    Seconds(5);
  }
  sound.StopWarning();
  // Longer than the 11 second interval, so a routine still alive would have sounded again.
  Seconds(12);
  EXPECT_FALSE(Sounding("Arlam"));
  EXPECT_EQ(f.runtime->Routines().Count(), 0u);
}

TEST_F(SoundControllerTest, ASecondPlayWarningRestartsTheWarningSoOneStopEndsIt) {
  sound.PlayWarning();
  Seconds(3);
  sound.PlayWarning();
  // Had the first routine survived, the count would be 2 and a single StopWarning() would leave
  // one of them running.
  EXPECT_EQ(f.runtime->Routines().Count(), 1u);
  sound.StopWarning();
  Seconds(12);
  EXPECT_FALSE(Sounding("Arlam"));
}

}  // namespace
}  // namespace brimlo
