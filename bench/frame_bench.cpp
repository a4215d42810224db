// Frame costs of the engine core; later benchmarks add the box, drawing and whole levels.
#include <benchmark/benchmark.h>

#include "engine/scene/application.h"

namespace {

struct Spinner : engine::Component {
  float angle = 0;
  void Update() override { angle += 0.01f; }
};

engine::Routine Waiting(int frames) {
  for (;;) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    co_await engine::WaitSeconds(0.25);
  }
}

// One frame of a scene of 300 objects, each with a per-frame step and a routine.
void BM_Frame_300Objects(benchmark::State& state) {
  engine::Application runtime;
  for (int i = 0; i < 300; ++i) {
    auto& spinner = runtime.CreateObject("item").AddComponent<Spinner>();
    spinner.StartRoutine(Waiting(i % 7));
  }
  for (auto _ : state) runtime.Frame(1.0 / 60.0);
  state.counters["routines"] = static_cast<double>(runtime.Routines().Count());
}
BENCHMARK(BM_Frame_300Objects);

}  // namespace
