#pragma once
#include <algorithm>
#include <cassert>
#include <utility>
#include <vector>

#include "engine/platform/random.h"
#include "engine/scene/runtime.h"
#include "game/tools/shuffle_random.h"

namespace Torvik::Tools {

// The random picks of the item generation, with the exact draw order that seeded runs repeat.
class TorvikMaths {
 public:
  TorvikMaths() = delete;

  // `count` different elements drawn with the runtime's shared random source; each chosen element is
  // removed from `list`. `count` must not exceed the distinct elements of `list`; past them the
  // result ends early instead of drawing forever.
  template <class T>
  static std::vector<T> GetRandomNoDuplicate(engine::Runtime& runtime, std::vector<T>& list, int count) {
    std::vector<T> result;
    engine::Random& random = runtime.GetRandom();
    const auto chosen = [&](const T& element) {
      return std::find(result.begin(), result.end(), element) != result.end();
    };
    for (int picked = 0; picked < count; ++picked) {
      for (;;) {
        if (std::all_of(list.begin(), list.end(), chosen)) {
          assert(false && "count exceeds the distinct elements of the list");
          return result;
        }
        const int i = random.Range(0, static_cast<int>(list.size()));
        if (chosen(list[i])) continue;
        result.push_back(list[i]);
        list.erase(list.begin() + i);
        break;
      }
    }
    return result;
  }

  // Fisher–Yates with a generator of its own, seeded from the runtime's shuffle source so that the
  // shared sequence stays as it was.
  template <class T>
  static void Shuffle(engine::Runtime& runtime, std::vector<T>& list) {
    engine::Random random(runtime.Module<ShuffleRandom>().Source().NextU32());
    for (int n = static_cast<int>(list.size()); n > 1; --n) {
      const int k = random.Range(0, n);
      std::swap(list[k], list[n - 1]);
    }
  }
};

}  // namespace Torvik::Tools
