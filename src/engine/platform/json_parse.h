#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::json {

// Parsed outside input keeps the order of its keys: when a key is repeated, the last one wins.
using Value = nlohmann::ordered_json;

// Bounds for outside JSON text: deep nesting would overflow the stack when the value is later
// printed or copied, and size bounds memory.
struct InputLimits {
  std::size_t maxBytes = std::size_t{1} << 20;
  int maxDepth = 64;  // nested arrays and objects; the top-level container is depth 1
};

// Parses outside text; invalid, too large or too deeply nested text logs a warning (never the text
// itself) and gives nullopt. Never throws.
std::optional<Value> ParseLimited(std::string_view text, const InputLimits& limits = {});

}  // namespace engine::json
