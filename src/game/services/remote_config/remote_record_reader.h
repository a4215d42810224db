#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/platform/json_record.h"
#include "game/services/remote_config/lenient_json_text.h"
#include "game/services/remote_config/remote_record_checks.h"
#include "game/tools/type_name.h"

namespace brimlo {

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

// A list is read as the one field of a record, so that it follows the same rules as records.
template <class List>
struct ListHolder {
  List items;
  template <class V>
  void Fields(V& v) {
    v("items", items);
  }
};

// The name a remote record's type goes by in log lines: "AdsConfigRemote", "List<Booster>".
template <class T>
std::string RecordTypeName() {
  if constexpr (std::is_same_v<T, std::string>) {
    return "string";
  } else if constexpr (IsList<T>::value) {
    return "List<" + RecordTypeName<typename T::value_type>() + ">";
  } else {
    return Torvik::Tools::TypeName<T>();
  }
}

// Reads one remote configuration text into a value-initialised record (or list of records or
// strings): keys match without regard to case, unknown keys are ignored, missing ones stay zero,
// false or empty, and any type mismatch refuses the whole text. A record that breaks its bounds
// (RecordProblem) is refused too. nullopt, with `why` set, when the text is not usable.
template <class T>
std::optional<T> ReadRemoteRecord(std::string_view text, std::string& why) {
  if (text.empty()) {
    why = "the key has no value";
    return std::nullopt;
  }
  auto parsed = engine::json::ParseLimited(EscapeControlCharactersInStrings(text));
  if (!parsed) {
    why = "the text is not JSON";
    return std::nullopt;
  }
  T record{};
  if constexpr (IsList<T>::value) {
    ListHolder<T> holder;
    engine::json::Value wrapped = engine::json::Value::object();
    wrapped["items"] = std::move(*parsed);
    if (!engine::json::ReadRecord(wrapped, holder)) {
      why = "the text does not fit the record";
      return std::nullopt;
    }
    record = std::move(holder.items);
  } else {
    if (!engine::json::ReadRecord(*parsed, record)) {
      why = "the text does not fit the record";
      return std::nullopt;
    }
  }
  why = RecordProblem(record);
  if (!why.empty()) return std::nullopt;
  return record;
}

}  // namespace brimlo
