#pragma once
// Times one step per benchmark iteration by hand (the setup between steps stays out of the clock)
// and reports the 99th percentile of the steps beside the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

class StepTimer {
 public:
  template <class F>
  void Time(benchmark::State& state, F&& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    samples_.push_back(took.count() * 1e3);
  }
  void Report(benchmark::State& state) {
    std::sort(samples_.begin(), samples_.end());
    if (!samples_.empty()) state.counters["p99_ms"] = samples_[samples_.size() * 99 / 100];
  }

 private:
  std::vector<double> samples_;
};
