#pragma once
#include <string>

#include "engine/platform/http_client.h"
#include "engine/platform/json_parse.h"
#include "engine/platform/settings.h"

namespace brimlo {

// Where the remote configuration comes from, and the bounds of fetching it, read from the settings:
//   "remoteConfig"                         an https:// or http:// URL, or a local file; "" for none
//   "remoteConfigCaFile"                   a certificate trusted beside the system's (tests, staging)
//   "remoteConfigConnectTimeoutSeconds"    5
//   "remoteConfigTimeoutSeconds"           15, for the whole transfer
//   "remoteConfigMaxBytes"                 1 MiB, for the answer or the file
struct RemoteConfigSource {
  static constexpr const char* kLocationSetting = "remoteConfig";

  std::string location;
  engine::HttpOptions http;
  engine::json::InputLimits limits;

  // Before the settings file and the command line are read, which refuse undeclared keys.
  static void DeclareSettings(engine::Settings& settings);
  static RemoteConfigSource FromSettings(const engine::Settings& settings);
};

}  // namespace brimlo
