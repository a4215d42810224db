/*
 * Gives the device a random identifier that persists in the preferences, and a readable system
 * name. UniqueIdentifier returns the stored text if IsDeviceId accepts it, and otherwise makes and
 * stores a new one.
 */
#include "engine/platform/device_info.h"

#include <sys/utsname.h>

#include <algorithm>
#include <random>

#include <fmt/format.h>

#include "engine/platform/log.h"
#include "engine/platform/preference_store.h"

namespace engine::device {
namespace {

constexpr std::size_t kIdDigits = 32;

bool IsDeviceId(const std::string& text) {
  // Upper-case digits are refused too, since NewDeviceId writes lower case only.
  return text.size() == kIdDigits && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::string NewDeviceId() {
  std::random_device entropy;  // the system's random source
  // Each draw adds eight hex digits, so four draws fill the 32.
  std::string id;
  while (id.size() < kIdDigits) id += fmt::format("{:08x}", static_cast<uint32_t>(entropy()));
  return id.substr(0, kIdDigits);
}

}  // namespace

std::string UniqueIdentifier(PreferenceStore& prefs) {
  std::string id = prefs.GetString(kDeviceIdKey, "");
  if (IsDeviceId(id)) return id;
  if (!id.empty()) log::Warning("The stored device identifier is malformed; a new one replaces it");
  id = NewDeviceId();
  // The new identifier is still returned, but the next call will not find it and makes another.
  if (!prefs.SetString(kDeviceIdKey, id)) log::Warning("The device identifier could not be stored");
  return id;
}

std::string ModelName() {
  utsname name{};
  if (uname(&name) != 0) return "unknown";
  return fmt::format("{} {}", name.sysname, name.machine);
}

}  // namespace engine::device
