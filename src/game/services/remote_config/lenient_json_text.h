#pragma once
#include <string>
#include <string_view>

namespace brimlo {

// Configuration texts are written by hand and may hold raw line breaks or tabs inside their strings
// (the built-in reminder texts do); strict JSON refuses those. This escapes every raw control
// character that stands inside a string literal and leaves the rest of the text as it is.
std::string EscapeControlCharactersInStrings(std::string_view text);

}  // namespace brimlo
