#pragma once
#include <cstdint>
#include <string>

namespace brimlo {

// One booster of the catalogue: 0 Magnet, 1 Timer, 2 Hint, 3 Shuffle.
struct Booster {
  int32_t id = 0;
  std::string name;
  int32_t levelUnlock = 0;  // selectable from this level index on
  int32_t price = 0;        // gold for one purchase of 3

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("name", name);
    v("levelUnlock", levelUnlock);
    v("price", price);
  }
};

}  // namespace brimlo
