#include "engine/platform/json_parse.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/log.h"

namespace engine::json {
namespace {

using Event = Value::parse_event_t;

// Puts each key of a finished object where its last occurrence stood in the text. The parser keeps
// a repeated key at its first place (with the last value); moving it makes "last in order" mean
// "last in the text" for keys that differ only in letter case.
void OrderByLastOccurrence(Value& object, const std::vector<std::string>& keysInText) {
  using Items = Value::object_t::Container;  // the key-value pairs in their order
  auto& items = static_cast<Items&>(object.get_ref<Value::object_t&>());
  if (items.size() == keysInText.size()) return;  // no key was repeated
  std::unordered_map<std::string_view, std::size_t> lastIndex;
  for (std::size_t i = 0; i < keysInText.size(); ++i) lastIndex[keysInText[i]] = i;
  std::vector<std::pair<std::size_t, std::size_t>> order;  // (last place in the text, place in items)
  for (std::size_t i = 0; i < items.size(); ++i) order.emplace_back(lastIndex[items[i].first], i);
  std::sort(order.begin(), order.end());
  Items reordered;
  reordered.reserve(items.size());
  for (const auto& [_, i] : order) reordered.emplace_back(items[i].first, std::move(items[i].second));
  items = std::move(reordered);
}

}  // namespace

ParseResult ParseExplained(std::string_view text, const InputLimits& limits) {
  if (text.size() > limits.maxBytes)
    return {std::nullopt,
            fmt::format("JSON text of {} bytes is over the limit of {} bytes", text.size(), limits.maxBytes)};
  bool tooDeep = false;
  std::vector<std::vector<std::string>> openObjectKeys;
  auto callback = [&](int depth, Event event, Value& parsed) {
    if (tooDeep) return false;  // the value is refused anyway; drop the rest unbuilt
    switch (event) {
      case Event::object_start:
        openObjectKeys.emplace_back();
        [[fallthrough]];
      case Event::array_start:
        tooDeep = depth >= limits.maxDepth;
        return !tooDeep;
      case Event::key:
        openObjectKeys.back().push_back(parsed.get<std::string>());
        return true;
      case Event::object_end:
        OrderByLastOccurrence(parsed, openObjectKeys.back());
        openObjectKeys.pop_back();
        return true;
      default:
        return true;
    }
  };
  try {
    Value value = Value::parse(text.begin(), text.end(), callback);
    if (tooDeep) return {std::nullopt, fmt::format("JSON text nests deeper than {} levels", limits.maxDepth)};
    return {std::move(value), {}};
  } catch (const Value::parse_error& error) {
    // The parser's message quotes the input, which may hold secrets: report the place only.
    return {std::nullopt, fmt::format("invalid JSON text near byte {}", error.byte)};
  } catch (const Value::exception& error) {
    return {std::nullopt, fmt::format("unreadable JSON text (error {})", error.id)};
  }
}

std::optional<Value> ParseLimited(std::string_view text, const InputLimits& limits) {
  ParseResult parsed = ParseExplained(text, limits);
  if (!parsed.value) log::Warning("{}", parsed.error);
  return std::move(parsed.value);
}

}  // namespace engine::json
