/*
 * Parses the document under the caller's limits and flattens its top level into texts by key.
 */
#include "game/services/remote_config/remote_document.h"

#include "engine/platform/log.h"

namespace brimlo {

std::optional<RemoteValues> ReadRemoteDocument(std::string_view text,
                                               const engine::json::InputLimits& limits) {
  const auto document = engine::json::ParseLimited(text, limits);
  if (!document || !document->is_object()) {
    engine::log::Warning("The remote configuration is not a JSON object of keys; not used");
    return std::nullopt;
  }
  RemoteValues values;
  for (const auto& [key, value] : document->items()) {
    // {"a":"x","b":[1, 2]} gives a the text x and b the text [1,2]; the replace handler keeps dump
    // from throwing on invalid UTF-8.
    values[key] = value.is_string()
                      ? value.get<std::string>()
                      : value.dump(-1, ' ', false, engine::json::Value::error_handler_t::replace);
  }
  return values;
}

}  // namespace brimlo
