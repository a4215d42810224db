#pragma once
#include <cstdint>

namespace brimlo {

// The reward ranges of one chest; both bounds of each range are included.
struct ChestSubConfigRemote {
  int32_t coinMin = 0;
  int32_t coinMax = 0;
  int32_t boosterMin = 0;
  int32_t boosterMax = 0;
  int32_t chanceBooster2 = 0;  // percent chance of a second booster

  template <class V>
  void Fields(V& v) {
    v("coinMin", coinMin);
    v("coinMax", coinMax);
    v("boosterMin", boosterMin);
    v("boosterMax", boosterMax);
    v("chanceBooster2", chanceBooster2);
  }
};

struct ChestConfigRemote {
  ChestSubConfigRemote levelChest;
  ChestSubConfigRemote starChest;

  template <class V>
  void Fields(V& v) {
    v("levelChest", levelChest);
    v("starChest", starChest);
  }
};

}  // namespace brimlo
