#pragma once
#include <string>

namespace engine {

class PreferenceStore;

// Facts about the machine the game runs on, as a phone would report them.
namespace device {

// Preference key of the install's identifier.
inline constexpr const char* kDeviceIdKey = "device_id";

// This install's identifier: 32 lower-case hexadecimal digits drawn at random the first time and
// kept in the preference store (a stored value that is not such an identifier is replaced). Never
// the machine's own id, which the system means to keep private.
std::string UniqueIdentifier(PreferenceStore& prefs);
// The operating system and the processor, such as "Linux x86_64".
std::string ModelName();

}  // namespace device

}  // namespace engine
