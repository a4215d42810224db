#pragma once
#include <string>
#include <string_view>

namespace engine {

// The desktop's way of opening a link in the application that handles it (the store page, a mail).
inline constexpr const char* kDefaultUrlOpener = "xdg-open";

// Starts `program` (looked up on PATH unless it holds a slash) with the URL as its one argument, as
// an argument vector and never through a shell, and returns at once; the child is reaped in the
// background. Refuses, with a log line, URLs whose scheme is not one of http, https, mailto and
// market, and URLs holding control characters. Log lines name the scheme only: the rest of a link
// may carry the player's device identifier or the support address. Returns whether it started.
bool OpenUrl(std::string_view url, const std::string& program = kDefaultUrlOpener);

}  // namespace engine
