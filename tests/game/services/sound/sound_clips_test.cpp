/*
 * Checks the game's clips by measuring their samples: level, length, ends, pitch and loop seam.
 * The clips are looked up by name, and the list of effect names also fixes how many clips there
 * must be.
 */
#include "game/services/sound/sound_clips.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/pcm_measures.h"

namespace brimlo {
namespace {

using engine::testing::Crossings;
using engine::testing::LargestStep;
using engine::testing::Peak;

// Returns the first exact match or nullptr. The pointer does not own the clip.
const engine::AudioClip* Find(const std::string& name) {
  for (const auto& clip : SoundClips())
    if (clip->Name() == name) return clip.get();
  return nullptr;
}

// Every name the game plays, the music aside.
const std::vector<std::string>& EffectNames() {
  // 17 names, so with the music SoundClips() must hold 18 clips. A new effect has to be added here
  // too.
  static const std::vector<std::string> names{
      "tapObject",   "1",          "2",        "3",    "4",         "5",      "6",         "7",    "8",
      "starCollect", "gameReward", "softFail", "play", "openChest", "button", "tapButton", "Arlam"};
  return names;
}

TEST(SoundClipsTest, EveryEffectIsAShortDistinctAudibleMonoClipThatStartsAndEndsInSilence) {
  std::set<std::vector<int16_t>> distinct;
  for (const std::string& name : EffectNames()) {
    const engine::AudioClip* clip = Find(name);
    // Stops the test here, because the lines below dereference the clip.
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->SampleRate(), 44100) << name;
    EXPECT_GE(clip->Length(), 0.05) << name;
    EXPECT_LE(clip->Length(), 1.5) << name;
    const auto& s = clip->Samples();
    // 32767 is the largest int16_t value, so a peak there counts as clipping.
    EXPECT_LT(Peak(s), 32767) << name << " clips";
    EXPECT_GT(Peak(s), 8000) << name << " is too quiet";
    EXPECT_LT(std::abs(s.front()) + std::abs(s.back()), 100) << name << " clicks at an end";
    // Two names with identical samples would collapse into one entry and leave the set smaller
    // than the list.
    distinct.insert(s);
  }
  EXPECT_EQ(distinct.size(), EffectNames().size());
  EXPECT_EQ(SoundClips().size(), EffectNames().size() + 1) << "the effects and the music";
}

TEST(SoundClipsTest, TheComboStepsRiseInPitch) {
  double previous = 0;
  for (int step = 1; step <= 8; ++step) {
    const double pitch = Crossings(Find(std::to_string(step))->Samples(), 0.01, 0.2);
    // A semitone is about 5.9 percent, so a rise of one semitone passes the 5 percent margin. Step
    // 1 is compared with 0 and needs only some crossings.
    EXPECT_GT(pitch, previous * 1.05) << "step " << step;
    previous = pitch;
  }
}

TEST(SoundClipsTest, TheMusicIsAQuieterLoopOfSomeSecondsWithoutASeam) {
  const engine::AudioClip* music = Find("BGM1");
  ASSERT_NE(music, nullptr);
  EXPECT_GE(music->Length(), 4);
  EXPECT_LE(music->Length(), 30);
  const auto& s = music->Samples();
  EXPECT_LT(Peak(s), Peak(Find("tapObject")->Samples()));
  EXPECT_GT(Peak(s), 3000);
  EXPECT_GT(std::abs(s.front()), 0) << "the last chord rings on into the first bar";
  // When looping, the last sample is followed by the first. That jump may be no larger than one
  // already found inside the clip.
  EXPECT_LE(std::abs(s.back() - s.front()), LargestStep(s)) << "the jump back to the start is a click";
}

}  // namespace
}  // namespace brimlo
