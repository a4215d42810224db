// The remote configuration reader on any text, for the booster catalogue (a list of Booster).
#include <vector>

#include "game/core/booster.h"
#include "record_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace brimlo;
  return fuzz::FuzzRemoteRecord<std::vector<Booster>>(data, size);
}
