#pragma once
#include <algorithm>
#include <string_view>

namespace brimlo {

// The mediation service's application key: exactly 9 lower-case hexadecimal characters.
inline bool IsMediationAppKey(std::string_view key) {
  return key.size() == 9 && std::all_of(key.begin(), key.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

}  // namespace brimlo
