#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/json_parse.h"

namespace brimlo {

// The remote configuration's texts by key.
using RemoteValues = std::map<std::string, std::string, std::less<>>;

// Reads a fetched document: a JSON object whose members are the keys, a string member being the
// key's text itself and any other member its JSON text. nullopt, with a log line, when the text is
// not such an object within the limits.
std::optional<RemoteValues> ReadRemoteDocument(std::string_view text,
                                               const engine::json::InputLimits& limits);

}  // namespace brimlo
