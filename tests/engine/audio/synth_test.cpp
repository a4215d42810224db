/*
 * Builds short clips with ClipBuilder and measures the finished samples. A test adds Tone or Noise
 * parts to a OneShot or a Loop, calls Build with a name and a peak, and checks the result with
 * helpers such as Peak, Crossings and LargestStep. Times are in seconds and become sample indexes
 * through kRate. NoteFrequency is checked apart from that, against known pitches.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include "engine/audio/pcm_measures.h"

namespace engine::synth {
namespace {

constexpr int kRate = AudioClip::kSampleRate;
using engine::testing::Crossings;
using engine::testing::LargestStep;
using engine::testing::Peak;

TEST(NoteFrequencyTest, FollowsEqualTemperamentFromA440) {
  EXPECT_DOUBLE_EQ(NoteFrequency(69), 440);
  EXPECT_DOUBLE_EQ(NoteFrequency(81), 880);
  // Nine semitones below A: 440 * 2^(-9/12) = 261.6256.
  EXPECT_NEAR(NoteFrequency(60), 261.6256, 1e-4);
}

TEST(ClipBuilderTest, AOneShotGrowsToItsLastNoteStartsAndEndsAtZeroAndPeaksWhereAsked) {
  auto clip = ClipBuilder::OneShot()
                  .Add(Tone{440, 0, 0, 0.2, 1, Waveform::Sine, {0.01, 0.1, 0.02}})
                  .Add(Tone{660, 0, 0.3, 0.2, 3, Waveform::Triangle, {0.01, 0, 0.05}})
                  .Build("pair", 0.5);
  EXPECT_EQ(clip->Name(), "pair");
  EXPECT_EQ(clip->Samples().size(), static_cast<size_t>(0.5 * kRate));
  EXPECT_EQ(clip->Samples().front(), 0);
  EXPECT_EQ(clip->Samples().back(), 0);
  // The weights 1 and 3 set the notes against each other; Build then scales the mix so that its
  // loudest sample is at 0.5.
  EXPECT_NEAR(Peak(clip->Samples()), 16384, 1) << "half of full scale";
  EXPECT_EQ(Peak(clip->Samples(), static_cast<size_t>(0.2 * kRate), static_cast<size_t>(0.3 * kRate)), 0)
      << "the gap between the notes is silent";
}

TEST(ClipBuilderTest, TonesHaveTheirFrequencyAndAGlideEndsOnItsTarget) {
  auto clip = ClipBuilder::OneShot()
                  .Add(Tone{441, 0, 0, 1, 1, Waveform::Sine, {0.01, 0, 0.01}})
                  .Add(Tone{220, 880, 1, 1, 1, Waveform::Triangle, {0.01, 0, 0.01}})
                  .Build("tones", 0.5);
  EXPECT_NEAR(Crossings(clip->Samples(), 0.1, 0.9), 441, 3);
  // A glide by equal ratios runs at about 220 * 4^0.05 = 236 Hz in its first tenth; one by equal
  // steps would give 253 and miss the range of 234 ± 12.
  EXPECT_NEAR(Crossings(clip->Samples(), 1.0, 1.1), 234, 12) << "a glide starts low";
  EXPECT_NEAR(Crossings(clip->Samples(), 1.9, 2.0), 825, 25) << "and ends near its target";
}

TEST(ClipBuilderTest, ALoopKeepsItsLengthAndWhatRunsPastTheEndComesBackAtTheStart) {
  auto clip =
      ClipBuilder::Loop(1).Add(Tone{440, 0, 0.8, 0.4, 1, Waveform::Sine, {0.01, 0, 0.01}}).Build("loop", 0.5);
  // The note runs from 0.8 to 1.2 s in a loop of 1 s, so its last 0.2 s land at the start and 0.2
  // to 0.8 s stay silent.
  const auto& s = clip->Samples();
  ASSERT_EQ(s.size(), static_cast<size_t>(kRate));
  EXPECT_GT(Peak(s, 0, kRate / 10), 10000) << "the tail wrapped around";
  EXPECT_EQ(Peak(s, static_cast<size_t>(0.25 * kRate), static_cast<size_t>(0.75 * kRate)), 0);
  EXPECT_LE(std::abs(s.back() - s.front()), LargestStep(s)) << "the seam is no rougher than the tone itself";
}

TEST(ClipBuilderTest, NoiseIsSoftenedByItsCutoffAndRepeatsForItsSeed) {
  const auto noise = [](double cutoff, uint32_t seed) {
    return ClipBuilder::OneShot().Add(Noise{0, 1, 1, cutoff, seed, {0.01, 0, 0.01}}).Build("noise", 0.5);
  };
  EXPECT_EQ(noise(2000, 3)->Samples(), noise(2000, 3)->Samples());
  EXPECT_NE(noise(2000, 3)->Samples(), noise(2000, 4)->Samples());
  EXPECT_LT(Crossings(noise(500, 3)->Samples(), 0.1, 0.9),
            Crossings(noise(8000, 3)->Samples(), 0.1, 0.9) / 3);
}

TEST(ClipBuilderTest, NothingAddedBuildsSilence) {
  // A loop has its length even without notes, while a one-shot takes its length from its last note
  // and so has no samples here. Scaling to the asked peak has to cope with a peak of 0.
  auto clip = ClipBuilder::Loop(0.1).Build("quiet", 0.5);
  EXPECT_EQ(clip->Samples().size(), static_cast<size_t>(0.1 * kRate));
  EXPECT_EQ(Peak(clip->Samples()), 0);
  EXPECT_TRUE(ClipBuilder::OneShot().Build("nothing", 0.5)->Samples().empty());
}

}  // namespace
}  // namespace engine::synth
