#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::synth {

enum class Waveform { Sine, Triangle };

// The frequency in Hz of a MIDI note number (69 is A4, 440 Hz).
double NoteFrequency(int midiNote);

// A note's loudness over its life: a linear rise over `attack`, then an exponential fall with the
// time constant `decay` (0 holds the full level), and a linear fade over the last `release` seconds
// that brings it to exactly zero, so that no note starts or stops with a click.
struct Envelope {
  double attack = 0.005;
  double decay = 0;
  double release = 0.02;
};

struct Tone {
  double frequency = 440;   // Hz at the start
  double endFrequency = 0;  // glides to this over the note (evenly in pitch); 0 keeps the frequency
  double start = 0;         // seconds into the clip
  double duration = 0.2;    // seconds, the release included
  double gain = 1;
  Waveform wave = Waveform::Sine;
  Envelope envelope;
};

// Soft noise: white noise through a one-pole low-pass at `cutoff` Hz.
struct Noise {
  double start = 0;
  double duration = 0.05;
  double gain = 1;
  double cutoff = 2000;
  uint32_t seed = 1;
  Envelope envelope;
};

// A clip under construction: a mix of tones and noise at 44.1 kHz. A one-shot clip grows to hold
// whatever is added; a looping clip has a fixed length, and sound that runs past its end comes back
// in at its start, so that the clip loops without a seam.
class ClipBuilder {
 public:
  static ClipBuilder OneShot() { return ClipBuilder(0, false); }
  static ClipBuilder Loop(double seconds) { return ClipBuilder(seconds, true); }

  ClipBuilder& Add(const Tone& tone);
  ClipBuilder& Add(const Noise& noise);
  // Scales the mix so that its loudest sample is `peak` of full scale (0 < peak < 1), then rounds it to
  // 16 bits. A silent mix stays silent.
  std::shared_ptr<const AudioClip> Build(std::string name, double peak) const;

 private:
  ClipBuilder(double seconds, bool loop);
  // Walks the mix's samples from `start` for `duration` seconds, calling `add(sample, level)` with
  // the envelope's level at each; a one-shot grows to hold them, a loop wraps past its end.
  template <class F>
  void Shape(const Envelope& envelope, double start, double duration, F&& add);

  std::vector<float> mix_;
  bool loop_;
};

}  // namespace engine::synth
