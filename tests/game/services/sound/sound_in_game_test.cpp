/*
 * Plays the real gameplay scene to check what reaches the sound controller: the music and mute
 * state after start-up, and the clip chosen for a combo. GameplayDriver brings the scene up, and
 * the tests then read the controller's sources.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/constants.h"
#include "game/services/sound/sound_controller.h"
#include "support/gameplay_driver.h"
#include "support/new_player_record.h"

namespace brimlo {
namespace {

using testing::GameFixture;
using testing::GameplayDriver;

std::string StoredRecordWithMusic(bool music) {
  std::string record = testing::kNewPlayerRecord;
  // 12 is the length of the text "music":true with its quotes. If the record lacked that text,
  // find would return npos and replace would throw.
  if (!music) record.replace(record.find("\"music\":true"), 12, "\"music\":false");
  return record;
}

TEST(SoundInGameTest, TheGameplaySceneStartsTheMusicLoopingAndFollowsTheStoredSoundSwitch) {
  for (bool music : {true, false}) {
    GameFixture f;
    // Stored before StartUp(), so the scene starts with this record.
    f.Prefs().SetString(Constants::PP_PLAYER_DATA, StoredRecordWithMusic(music));
    GameplayDriver play{f};
    play.StartUp();
    SoundController& sound = SoundController::Instance(*f.runtime);
    ASSERT_TRUE(sound.BGM->IsPlaying()) << "music " << music;
    EXPECT_EQ(sound.BGM->clip->Name(), "BGM1");
    EXPECT_TRUE(sound.BGM->loop);
    for (const auto* source : {&sound.Sound, &sound.Sound2, &sound.BGM})
      EXPECT_EQ((*source)->Mute(), !music) << "music " << music;
  }
}

TEST(SoundInGameTest, ASetPlaysTheComboStepWithinOneToEight) {
  GameFixture f;
  GameplayDriver play{f};
  play.StartUp();
  play.StartLevel(5);
  ASSERT_TRUE(play.UntilTouchOpens());
  SoundController& sound = SoundController::Instance(*f.runtime);
  struct Case {
    int combo;
    const char* name;
  };
  // The clip number is the index plus one, capped at 8: 0 gives "1", 6 gives "7", and 7, 11 and 19
  // give "8".
  for (const Case& c :
       {Case{0, "1"}, Case{1, "2"}, Case{6, "7"}, Case{7, "8"}, Case{11, "8"}, Case{19, "8"}}) {
    // Frees Sound, so the combo clip lands there and not on Sound2 behind an earlier sound.
    sound.StopSound();
    play.Gameplay().currentCombo = c.combo;
    play.Gameplay().CheckCombo();
    ASSERT_EQ(sound.Sound->PlayingClips().size(), 1u) << "combo index " << c.combo;
    EXPECT_EQ(sound.Sound->PlayingClips().front()->Name(), c.name) << "combo index " << c.combo;
  }
}

}  // namespace
}  // namespace brimlo
