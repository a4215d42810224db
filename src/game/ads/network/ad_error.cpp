/*
 * Turns an ad error into a JSON object for logging.
 */
#include "game/ads/network/ad_error.h"

namespace brimlo {

nlohmann::json ToJson(const AdError& error) {
  nlohmann::ordered_json json;
  json["code"] = error.code;
  json["description"] = error.description;
  return json;
}

}  // namespace brimlo
