#pragma once
#include <string>

#include "engine/platform/http_client.h"
#include "game/ads/inhouse/media_store.h"

namespace engine {
class Settings;
}

namespace brimlo {

// The in-house ads' settings, with their defaults:
//   "crossPromoServer"        the campaign server's base URL (https, or http on a loopback host);
//                             "" (the default) fetches nothing and shows no in-house ad
//   "crossPromoAppKey"        24 lower-case hexadecimal characters naming the game to the server; a
//                             secret of the build, never logged
//   "crossPromoOffline"       true plays offline: nothing is fetched, cached ads still show
//                             (--offline sets it)
//   "crossPromoImageBytes", "crossPromoVideoBytes", "crossPromoFolderBytes"
//                             the media bounds: 2 MiB, 20 MiB and 100 MiB
struct CrossPromoSettings {
  static constexpr const char* kServer = "crossPromoServer";
  static constexpr const char* kAppKey = "crossPromoAppKey";
  static constexpr const char* kOffline = "crossPromoOffline";
  static constexpr const char* kImageBytes = "crossPromoImageBytes";
  static constexpr const char* kVideoBytes = "crossPromoVideoBytes";
  static constexpr const char* kFolderBytes = "crossPromoFolderBytes";

  std::string server;  // without a trailing slash; "" when none is set or it is refused
  std::string appKey;  // "" when the setting is not a well-formed key
  bool offline = false;
  MediaLimits limits;

  static void DeclareSettings(engine::Settings& settings);
  // Refused values are logged by key and replaced: a server that is not https (or http on a
  // loopback host) by "", a malformed key by "", a bound below 1 by its default.
  static CrossPromoSettings Read(const engine::Settings& settings);
  // Whether a key is 24 lower-case hexadecimal characters.
  static bool IsWellFormedAppKey(const std::string& key);
  // Whether the client may run: a server and a well-formed key.
  bool Enabled() const { return !server.empty() && !appKey.empty(); }
};

}  // namespace brimlo
