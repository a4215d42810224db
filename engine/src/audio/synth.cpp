/*
 * Builds sound clips by calculation. Each Add works out a tone or a noise sample by sample and
 * sums it into a float mix through Shape, which places the sound in the clip and supplies its
 * level. Build then scales the loudest sample to the wanted peak and rounds to 16 bits. One-shot
 * clips grow to fit what is added; looping clips keep their length and wrap it round.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <numbers>

namespace engine::synth {
namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr int kTableSize = 4096;

// One cycle of a sine, read with linear interpolation: all clips are built at start-up, and the
// table keeps that well under the time of a frame.
const std::array<float, kTableSize + 1>& SineTable() {
  static const auto table = [] {
    // The extra entry repeats the start of the cycle, so Wave can read table[i + 1] at i = 4095
    // without wrapping.
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i)
      t[static_cast<size_t>(i)] = static_cast<float>(std::sin(2 * std::numbers::pi * i / kTableSize));
    return t;
  }();
  return table;
}

// phase in cycles, [0, 1).
float Wave(Waveform wave, double phase) {
  if (wave == Waveform::Triangle) {
    // The quarter shift makes the triangle start like the sine: phase 0 gives 0, 0.25 gives 1 and
    // 0.75 gives -1.
    double shifted = phase + 0.25;
    if (shifted >= 1) shifted -= 1;
    return static_cast<float>(1 - 4 * std::abs(shifted - 0.5));
  }
  const auto& table = SineTable();
  const double x = phase * kTableSize;
  const auto i = static_cast<size_t>(x);
  const float frac = static_cast<float>(x - static_cast<double>(i));
  return table[i] + frac * (table[i + 1] - table[i]);
}

int64_t ToSamples(double seconds) {
  return std::llround(std::max(0.0, seconds) * kRate);
}

}  // namespace

double NoteFrequency(int midiNote) {
  // Note 69 is 440 Hz and twelve notes double the frequency, so 81 gives 880 and 57 gives 220.
  return 440.0 * std::exp2((midiNote - 69) / 12.0);
}

ClipBuilder::ClipBuilder(double seconds, bool loop)
    : mix_(static_cast<size_t>(ToSamples(seconds))), loop_(loop) {
  // Shape takes the start modulo the length of a loop, so that length must not be 0.
  assert((!loop || !mix_.empty()) && "a looping clip has a length");
}

template <class F>
void ClipBuilder::Shape(const Envelope& envelope, double start, double duration, F&& add) {
  const int64_t first = ToSamples(start);
  const int64_t count = ToSamples(duration);
  if (!loop_ && static_cast<int64_t>(mix_.size()) < first + count)
    mix_.resize(static_cast<size_t>(first + count));
  const auto size = static_cast<int64_t>(mix_.size());
  // An attack of 0 still counts as one sample: the level is 0 at the first sample and full at the
  // second, which softens the onset.
  const double rise = 1 / std::max<double>(1, static_cast<double>(ToSamples(envelope.attack)));
  const double release = std::max<double>(1, static_cast<double>(ToSamples(envelope.release)));
  const double fade = 1 / release;
  // Multiplying by this once a sample gives an exponential decay, down to about 0.37 after
  // envelope.decay seconds. A decay of 0 or less holds the level.
  const double fall = envelope.decay > 0 ? std::exp(-1 / (envelope.decay * kRate)) : 1;
  // With 1000 samples and a release of 100 this is 899: sample 900 has factor 0.99 and the last
  // one, 999, has 0, so the sound ends without a step.
  const auto releaseFrom = count - 1 - static_cast<int64_t>(release);
  double attack = 0;
  double decayed = 1;
  // In a loop of 1000 samples, a sound of 300 starting at 900 fills 900 to 999 and then 0 to 199,
  // so its tail is heard across the seam.
  int64_t index = loop_ ? first % size : first;
  for (int64_t i = 0; i < count; ++i) {
    double level = attack * decayed;
    if (i > releaseFrom) level *= static_cast<double>(count - 1 - i) * fade;
    add(mix_[static_cast<size_t>(index)], level);
    if (attack < 1)
      attack = std::min(1.0, attack + rise);
    else
      decayed *= fall;
    if (++index == size && loop_) index = 0;
  }
}

ClipBuilder& ClipBuilder::Add(const Tone& tone) {
  const int64_t count = ToSamples(tone.duration);
  // The step grows by an equal ratio each sample, so a glide from 220 to 880 Hz passes 440
  // halfway. An endFrequency of 0 or less keeps the pitch.
  const double glide = tone.endFrequency > 0 && count > 0
                           ? std::pow(tone.endFrequency / tone.frequency, 1.0 / static_cast<double>(count))
                           : 1;
  double step = tone.frequency / kRate;
  double phase = 0;
  Shape(tone.envelope, tone.start, tone.duration, [&](float& sample, double level) {
    sample += static_cast<float>(tone.gain * level) * Wave(tone.wave, phase);
    phase += step;
    // Wave needs a phase below 1; one subtraction is enough as long as the frequency stays under
    // the sample rate.
    if (phase >= 1) phase -= 1;
    step *= glide;
  });
  return *this;
}

ClipBuilder& ClipBuilder::Add(const Noise& noise) {
  // The share of the gap to the new value that the low-pass filter closes each sample; a higher
  // cutoff brings it nearer to 1.
  const double smoothing = 1 - std::exp(-2 * std::numbers::pi * noise.cutoff / kRate);
  // This xorshift generator would stay at 0 forever from a state of 0, so the lowest bit is forced
  // on. Seeds 2 and 3 therefore give the same noise.
  uint32_t state = noise.seed | 1u;
  double filtered = 0;
  Shape(noise.envelope, noise.start, noise.duration, [&](float& sample, double level) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const double white = state / 2147483648.0 - 1;
    filtered += smoothing * (white - filtered);
    sample += static_cast<float>(noise.gain * level * filtered);
  });
  return *this;
}

std::shared_ptr<const AudioClip> ClipBuilder::Build(std::string name, double peak) const {
  assert(peak > 0 && peak < 1);
  float loudest = 0;
  for (float sample : mix_) loudest = std::max(loudest, std::abs(sample));
  // A silent mix gets scale 0 instead of a division by zero. With peak 0.5 and a loudest sample of
  // 2, the scale is 8191.75 and that sample becomes 16384.
  const double scale = loudest > 0 ? peak * 32767 / loudest : 0;
  std::vector<int16_t> samples(mix_.size());
  std::transform(mix_.begin(), mix_.end(), samples.begin(), [scale](float sample) {
    return static_cast<int16_t>(std::clamp<long>(std::lround(sample * scale), -32767, 32767));
  });
  return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

}  // namespace engine::synth
