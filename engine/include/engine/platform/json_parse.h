#pragma once
#include <cstddef>
#include <optional>
#include <string>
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

struct ParseResult {
  std::optional<Value> value;  // set when the text was accepted
  std::string error;           // otherwise, why not (never quoting the text itself)
};

// Parses outside text; invalid, too large or too deeply nested text gives the reason. Never throws.
ParseResult ParseExplained(std::string_view text, const InputLimits& limits = {});
// As ParseExplained, with the reason for a refusal written to the log as a warning.
std::optional<Value> ParseLimited(std::string_view text, const InputLimits& limits = {});

}  // namespace engine::json
