#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/json_record.h"
#include "fuzz_check.h"
#include "game/services/remote_config/remote_record_reader.h"

namespace brimlo::fuzz {

// The text a record is written as; a list is written as the array it is read from.
template <class T>
std::string Written(const T& record) {
  if constexpr (IsList<T>::value) {
    return engine::json::ToJson(ListHolder<T>{record})["items"].dump();
  } else {
    return engine::json::WriteRecord(record);
  }
}

// Reads any text as a remote configuration record; whatever is read must write out as text that
// reads back to the same record.
template <class T>
int FuzzRemoteRecord(const uint8_t* data, std::size_t size) {
  std::string why;
  const auto record = ReadRemoteRecord<T>(AsText(data, size), why);
  if (!record) return 0;
  const std::string written = Written(*record);
  const auto again = ReadRemoteRecord<T>(written, why);
  if (!again) Fail("a written record does not read back: " + why);
  if (Written(*again) != written) Fail("a written record reads back as another");
  return 0;
}

}  // namespace brimlo::fuzz
