/*
 * Answers device queries from the Linux system: the identifier comes from the first machine id
 * file that yields a valid one, the model from uname, and both fall back to a fixed word.
 */
#include "engine/platform/device_info.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include <fmt/format.h>

namespace engine::device {
namespace {

constexpr std::size_t kMachineIdDigits = 32;

bool IsMachineId(const std::string& text) {
  return text.size() == kMachineIdDigits && std::all_of(text.begin(), text.end(), [](char c) {
           // isxdigit is undefined for negative values, which a plain char above 127 can have.
           return std::isxdigit(static_cast<unsigned char>(c));
         });
}

}  // namespace

std::string UniqueIdentifier() {
  for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::ifstream in(file);
    std::string id;
    // Only the first line is read, and only a well-formed id is taken.
    if (std::getline(in, id) && IsMachineId(id)) return id;
  }
  return "unknown";
}

std::string ModelName() {
  utsname name{};
  if (uname(&name) != 0) return "unknown";
  return fmt::format("{} {}", name.sysname, name.machine);
}

}  // namespace engine::device
