// The remote configuration reader on any text, for AdsConfigRemote.
#include "game/services/remote_config/ads_config_remote.h"
#include "record_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace brimlo;
  return fuzz::FuzzRemoteRecord<AdsConfigRemote>(data, size);
}
