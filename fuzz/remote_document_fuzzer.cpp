// The whole remote configuration reader on any text: the fetched document into its texts by key, and
// those into every record. Whatever the document holds, each record that comes out keeps its bounds.
#include "engine/platform/json_parse.h"
#include "fuzz_check.h"
#include "game/services/remote_config/remote_document.h"
#include "game/services/remote_config/remote_record_checks.h"
#include "game/services/remote_config/remote_records.h"

namespace {

template <class T>
void ExpectUsable(const char* key, const std::shared_ptr<const T>& record) {
  if (!record) brimlo::fuzz::Fail(std::string(key) + " has no record");
  const std::string problem = brimlo::RecordProblem(*record);
  if (!problem.empty()) brimlo::fuzz::Fail(std::string(key) + " breaks its bounds: " + problem);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace brimlo;
  const auto values = ReadRemoteDocument(fuzz::AsText(data, size), engine::json::InputLimits{});
  if (!values) return 0;
  const RemoteRecords records = ReadRemoteRecords([&](const std::string& key) {
    const auto found = values->find(key);
    return found == values->end() ? std::string() : found->second;
  });
  ExpectUsable("LevelData", records.levelData);
  ExpectUsable("BoosterData", records.boosterData);
  ExpectUsable("AdsConfig", records.adsConfig);
  ExpectUsable("PushNotiConfig", records.pushConfig);
  ExpectUsable("ShopConfig", records.shopConfig);
  ExpectUsable("ChestConfig", records.chestConfig);
  ExpectUsable("TestDevices", records.testDevices);
  return 0;
}
