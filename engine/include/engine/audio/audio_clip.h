#pragma once
#include <cassert>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A sound the game plays by name: mono 16-bit samples at a sample rate.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate = kSampleRate)
      : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {
    assert(sampleRate > 0);
  }

  const std::string& Name() const { return name_; }
  const std::vector<int16_t>& Samples() const { return samples_; }
  int SampleRate() const { return sampleRate_; }
  // Seconds.
  double Length() const { return static_cast<double>(samples_.size()) / sampleRate_; }

 private:
  std::string name_;
  std::vector<int16_t> samples_;
  int sampleRate_;
};

}  // namespace engine
