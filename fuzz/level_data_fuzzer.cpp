// The remote configuration reader on any text, for LevelData.
#include "game/core/level_data.h"
#include "record_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace brimlo;
  return fuzz::FuzzRemoteRecord<LevelData>(data, size);
}
