/*
 * Walks the text once, tracking whether it stands inside a string and whether the last character
 * was an escaping backslash, and copies or escapes each byte.
 */
#include "game/services/remote_config/lenient_json_text.h"

#include <fmt/format.h>

namespace brimlo {

std::string EscapeControlCharactersInStrings(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (inString && byte < 0x20) {
      switch (c) {
        case '\n':
          out += "\\n";
          break;
        case '\r':
          out += "\\r";
          break;
        case '\t':
          out += "\\t";
          break;
        default:
          out += fmt::format("\\u{:04x}", byte);
      }
      escaped = false;
      continue;
    }
    out.push_back(c);
    // In "a\"b" the backslash sets escaped, so the next quote is copied without closing the
    // string.
    if (escaped) {
      escaped = false;
    } else if (inString && c == '\\') {
      escaped = true;
    } else if (c == '"') {
      inString = !inString;
    }
  }
  return out;
}

}  // namespace brimlo
