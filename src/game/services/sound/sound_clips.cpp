#include "game/services/sound/sound_clips.h"

#include <array>
#include <string>

#include "engine/audio/synth.h"

namespace brimlo {
namespace {

using engine::synth::ClipBuilder;
using engine::synth::Envelope;
using engine::synth::Noise;
using engine::synth::NoteFrequency;
using engine::synth::Tone;
using engine::synth::Waveform;

// Effects sit well below full scale so that three of them and the music rarely clip together.
constexpr double kEffectPeak = 0.5;
constexpr double kMusicPeak = 0.22;

// A soft bell: a sine with two quieter overtones that fade faster than it.
void Bell(ClipBuilder& clip, int note, double start, double duration, double gain, double decay) {
  const double f = NoteFrequency(note);
  clip.Add(Tone{f, 0, start, duration, gain, Waveform::Sine, {0.004, decay, 0.03}});
  clip.Add(Tone{2 * f, 0, start, duration, 0.25 * gain, Waveform::Sine, {0.004, decay / 2, 0.03}});
  clip.Add(Tone{3 * f, 0, start, duration, 0.08 * gain, Waveform::Sine, {0.004, decay / 3, 0.03}});
}

std::shared_ptr<const engine::AudioClip> TapObject() {
  auto clip = ClipBuilder::OneShot();
  clip.Add(Tone{660, 990, 0, 0.09, 1, Waveform::Sine, {0.002, 0.03, 0.02}});
  clip.Add(Noise{0, 0.025, 0.35, 3000, 7, {0.001, 0.008, 0.01}});
  return clip.Build("tapObject", kEffectPeak);
}

// A combo step: one bell per step on a rising pentatonic scale, so a longer combo sounds higher.
std::shared_ptr<const engine::AudioClip> ComboStep(int step) {
  static constexpr std::array<int, 8> kNotes{72, 74, 76, 79, 81, 84, 86, 88};
  auto clip = ClipBuilder::OneShot();
  Bell(clip, kNotes[static_cast<size_t>(step - 1)], 0, 0.45, 1, 0.14);
  return clip.Build(std::to_string(step), kEffectPeak);
}

std::shared_ptr<const engine::AudioClip> StarCollect() {
  auto clip = ClipBuilder::OneShot();
  Bell(clip, 88, 0, 0.3, 0.8, 0.08);
  Bell(clip, 95, 0.07, 0.45, 1, 0.15);
  return clip.Build("starCollect", kEffectPeak);
}

// Up the major triad, then the chord held over a low root.
std::shared_ptr<const engine::AudioClip> GameReward() {
  auto clip = ClipBuilder::OneShot();
  const std::array<int, 3> run{72, 76, 79};
  for (size_t i = 0; i < run.size(); ++i)
    clip.Add(Tone{NoteFrequency(run[i]),
                  0,
                  0.12 * static_cast<double>(i),
                  0.3,
                  0.7,
                  Waveform::Triangle,
                  {0.006, 0.2, 0.05}});
  for (int note : {72, 76, 79, 84})
    clip.Add(Tone{NoteFrequency(note), 0, 0.36, 1.0, 0.5, Waveform::Triangle, {0.01, 0.45, 0.25}});
  clip.Add(Tone{NoteFrequency(48), 0, 0.36, 1.0, 0.6, Waveform::Sine, {0.01, 0.5, 0.25}});
  return clip.Build("gameReward", kEffectPeak);
}

// Three falling tones, each sagging a little as it sounds.
std::shared_ptr<const engine::AudioClip> SoftFail() {
  auto clip = ClipBuilder::OneShot();
  const std::array<int, 3> notes{67, 64, 60};
  for (size_t i = 0; i < notes.size(); ++i) {
    const double f = NoteFrequency(notes[i]);
    clip.Add(Tone{f,
                  f * 0.96,
                  0.22 * static_cast<double>(i),
                  i == 2 ? 0.55 : 0.3,
                  1,
                  Waveform::Triangle,
                  {0.012, 0.25, 0.08}});
  }
  return clip.Build("softFail", kEffectPeak);
}

std::shared_ptr<const engine::AudioClip> Play() {
  auto clip = ClipBuilder::OneShot();
  Bell(clip, 79, 0, 0.2, 0.8, 0.07);
  Bell(clip, 84, 0.08, 0.3, 1, 0.1);
  return clip.Build("play", kEffectPeak);
}

// A rising breath of noise, then a sparkle of bells.
std::shared_ptr<const engine::AudioClip> OpenChest() {
  auto clip = ClipBuilder::OneShot();
  clip.Add(Noise{0, 0.45, 0.6, 1800, 11, {0.3, 0, 0.15}});
  const std::array<int, 4> sparkle{84, 88, 91, 96};
  for (size_t i = 0; i < sparkle.size(); ++i)
    Bell(clip, sparkle[i], 0.28 + 0.07 * static_cast<double>(i), 0.5, 0.6, 0.16);
  return clip.Build("openChest", kEffectPeak);
}

std::shared_ptr<const engine::AudioClip> Button() {
  auto clip = ClipBuilder::OneShot();
  Bell(clip, 84, 0, 0.08, 1, 0.025);
  return clip.Build("button", kEffectPeak);
}

std::shared_ptr<const engine::AudioClip> TapButton() {
  auto clip = ClipBuilder::OneShot();
  clip.Add(Tone{NoteFrequency(79), NoteFrequency(84), 0, 0.1, 1, Waveform::Triangle, {0.003, 0.04, 0.025}});
  return clip.Build("tapButton", kEffectPeak);
}

// Two pairs of high-low beeps: urgent, but with rounded edges.
std::shared_ptr<const engine::AudioClip> Alarm() {
  auto clip = ClipBuilder::OneShot();
  for (int pair = 0; pair < 2; ++pair)
    for (int beep = 0; beep < 2; ++beep)
      clip.Add(Tone{NoteFrequency(beep == 0 ? 81 : 76),
                    0,
                    0.8 * pair + 0.22 * beep,
                    0.18,
                    1,
                    Waveform::Triangle,
                    {0.01, 0, 0.04}});
  return clip.Build("Arlam", kEffectPeak);
}

// Four bars at 120 beats a minute over C, A minor, F and G: a held pad, a bass note on the first and
// third beats and a quiet arpeggio in eighths. The pads ring past the end of their bar, and the last
// one's tail comes back in under the first bar, so the loop has no seam.
std::shared_ptr<const engine::AudioClip> Music() {
  constexpr double kBar = 2.0;
  constexpr double kEighth = kBar / 8;
  static constexpr std::array<std::array<int, 3>, 4> kChords{
      {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
  static constexpr std::array<int, 8> kArpeggio{0, 1, 2, 1, 0, 1, 2, 1};
  auto clip = ClipBuilder::Loop(kBar * kChords.size());
  for (size_t bar = 0; bar < kChords.size(); ++bar) {
    const auto& chord = kChords[bar];
    const double start = kBar * static_cast<double>(bar);
    for (int note : chord)
      clip.Add(Tone{NoteFrequency(note), 0, start, kBar + 0.6, 0.25, Waveform::Triangle, {0.5, 0, 0.8}});
    for (double beat : {0.0, kBar / 2})
      clip.Add(Tone{
          NoteFrequency(chord[0] - 12), 0, start + beat, kBar / 2, 0.5, Waveform::Sine, {0.02, 0.45, 0.2}});
    for (size_t k = 0; k < kArpeggio.size(); ++k)
      Bell(clip, chord[static_cast<size_t>(kArpeggio[k])] + 12, start + kEighth * static_cast<double>(k), 0.4,
           0.15, 0.12);
  }
  return clip.Build("BGM1", kMusicPeak);
}

std::vector<std::shared_ptr<const engine::AudioClip>> BuildAll() {
  std::vector<std::shared_ptr<const engine::AudioClip>> clips{TapObject()};
  for (int step = 1; step <= 8; ++step) clips.push_back(ComboStep(step));
  for (auto* make : {StarCollect, GameReward, SoftFail, Play, OpenChest, Button, TapButton, Alarm, Music})
    clips.push_back(make());
  return clips;
}

}  // namespace

const std::vector<std::shared_ptr<const engine::AudioClip>>& SoundClips() {
  static const auto clips = BuildAll();
  return clips;
}

}  // namespace brimlo
