#pragma once
#include <fmt/format.h>

#include <charconv>
#include <string>
#include <string_view>

namespace brimlo::app {

// Reads a whole number from `min` to `max` written in decimal digits (a leading minus for negative
// numbers), the whole text and nothing else. Empty when `out` holds it, else what was expected, the
// bounds written out as plain numbers.
template <class T>
std::string ReadWholeNumber(std::string_view text, T min, T max, T& out) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size() || number < min || number > max)
    return fmt::format("expected a whole number from {} to {}", min, max);
  out = number;
  return {};
}

}  // namespace brimlo::app
