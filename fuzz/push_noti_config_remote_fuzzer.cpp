// The remote configuration reader on any text, for PushNotiConfigRemote.
#include "game/core/push_noti_config_remote.h"
#include "record_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace brimlo;
  return fuzz::FuzzRemoteRecord<PushNotiConfigRemote>(data, size);
}
