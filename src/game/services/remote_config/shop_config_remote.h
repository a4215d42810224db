#pragma once
#include <cstdint>
#include <vector>

namespace brimlo {

// Shop amounts from the remote configuration.
struct ShopConfigRemote {
  std::vector<int32_t> freeCoin;  // one is drawn per free-coin claim
  int32_t watchCoin = 0;          // coins for one watched video

  template <class V>
  void Fields(V& v) {
    v("freeCoin", freeCoin);
    v("watchCoin", watchCoin);
  }
};

}  // namespace brimlo
