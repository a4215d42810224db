// The stored player record as the data controller reads it, on any text.
#include <string>

#include "engine/platform/json_record.h"
#include "fuzz_check.h"
#include "game/core/player_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace brimlo;
  PlayerData record;
  if (!engine::json::ReadRecord(fuzz::AsText(data, size), record)) return 0;
  const std::string written = engine::json::WriteRecord(record);
  PlayerData again;
  if (!engine::json::ReadRecord(written, again)) fuzz::Fail("a written player record does not read back");
  if (engine::json::WriteRecord(again) != written)
    fuzz::Fail("a written player record reads back as another");
  return 0;
}
