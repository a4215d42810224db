#include "game/services/remote_config/remote_config_source.h"

#include <algorithm>

namespace brimlo {
namespace {

constexpr const char* kCaFile = "remoteConfigCaFile";
constexpr const char* kConnectTimeout = "remoteConfigConnectTimeoutSeconds";
constexpr const char* kTimeout = "remoteConfigTimeoutSeconds";
constexpr const char* kMaxBytes = "remoteConfigMaxBytes";

}  // namespace

void RemoteConfigSource::DeclareSettings(engine::Settings& settings) {
  const engine::HttpOptions http;
  settings.SetDefault(kLocationSetting, "");
  settings.SetDefault(kCaFile, "");
  settings.SetDefault(kConnectTimeout, http.connectTimeoutSeconds);
  settings.SetDefault(kTimeout, http.totalTimeoutSeconds);
  settings.SetDefault(kMaxBytes, static_cast<int>(http.maxBodyBytes));
}

RemoteConfigSource RemoteConfigSource::FromSettings(const engine::Settings& given) {
  // Declaring again keeps the file's and the command line's values; settings made without the
  // declaration (a test's plain settings) read as the defaults instead of failing the read.
  engine::Settings settings = given;
  DeclareSettings(settings);
  RemoteConfigSource source;
  source.location = settings.GetString(kLocationSetting);
  source.http.extraCaFile = settings.GetString(kCaFile);
  source.http.connectTimeoutSeconds = settings.GetDouble(kConnectTimeout);
  source.http.totalTimeoutSeconds = settings.GetDouble(kTimeout);
  // A size of 0 or less would refuse every answer; the least useful bound is one byte.
  source.http.maxBodyBytes = static_cast<std::size_t>(std::max(1, settings.GetInt(kMaxBytes)));
  source.limits.maxBytes = source.http.maxBodyBytes;
  return source;
}

}  // namespace brimlo
