/*
 * Turns a configured address into the base that request paths are appended to, or refuses it.
 * CampaignServerBase takes off the slash, the scheme and the port in turn and leaves the host to
 * the helpers, which compare text alone and look no name up.
 */
#include "game/ads/inhouse/campaign_server_url.h"

#include <algorithm>
#include <charconv>

namespace brimlo {
namespace {

constexpr std::size_t kMaxHostLength = 253;

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::ranges::equal(text.substr(0, prefix.size()), prefix, {}, Lower, Lower);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsHex(char c) {
  return IsDigit(c) || (Lower(c) >= 'a' && Lower(c) <= 'f');
}

// A decimal number from low to high, without sign or spaces.
bool IsNumberWithin(std::string_view text, unsigned low, unsigned high) {
  // At most five digits keep the value at 99999 or below, so the conversion cannot overflow.
  if (text.empty() || text.size() > 5 || !std::ranges::all_of(text, IsDigit)) return false;
  unsigned value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value >= low && value <= high;
}

bool IsHostName(std::string_view host) {
  return !host.empty() && host.size() <= kMaxHostLength && host.front() != '.' && host.front() != '-' &&
         std::ranges::all_of(host, [](char c) {
           return IsDigit(c) || (Lower(c) >= 'a' && Lower(c) <= 'z') || c == '.' || c == '-';
         });
}

bool IsIpv6Literal(std::string_view host) {
  return host.size() > 2 && host.front() == '[' && host.back() == ']' &&
         std::ranges::all_of(host.substr(1, host.size() - 2),
                             [](char c) { return IsHex(c) || c == ':' || c == '.'; });
}

bool IsLoopbackIpv4(std::string_view host) {
  if (!host.starts_with("127.")) return false;
  int parts = 0;
  for (std::size_t start = 0; start <= host.size(); ++parts) {
    const std::size_t dot = std::min(host.find('.', start), host.size());
    if (!IsNumberWithin(host.substr(start, dot - start), 0, 255)) return false;
    start = dot + 1;
  }
  return parts == 4;
}

bool IsLoopback(std::string_view host) {
  // The length of nine turns the prefix test into a whole-name match, so "localhost.example" is no
  // loopback host.
  return host == "[::1]" || IsLoopbackIpv4(host) ||
         (host.size() == 9 && StartsWithIgnoringCase(host, "localhost"));
}

}  // namespace

std::optional<std::string> CampaignServerBase(std::string_view url) {
  if (url.ends_with('/')) url.remove_suffix(1);
  bool secure = true;
  if (StartsWithIgnoringCase(url, "https://")) {
    url.remove_prefix(8);
  } else if (StartsWithIgnoringCase(url, "http://")) {
    url.remove_prefix(7);
    secure = false;
  } else {
    return std::nullopt;
  }
  // What is left is the authority alone: host and port.
  std::string_view host = url;
  const std::size_t portColon = url.rfind(':');
  // Colons inside brackets separate no port: in "[::1]" the last colon stands before the ']', in
  // "[::1]:8080" after it.
  const std::size_t literalEnd = url.rfind(']');
  if (portColon != std::string_view::npos &&
      (literalEnd == std::string_view::npos || portColon > literalEnd)) {
    const std::string_view port = url.substr(portColon + 1);
    if (!IsNumberWithin(port, 1, 65535)) return std::nullopt;
    host = url.substr(0, portColon);
  }
  // Neither character set has '@', '/', '?' or '#', so user information, a path, a query or a
  // fragment fails here or in the port check above.
  if (!IsHostName(host) && !IsIpv6Literal(host)) return std::nullopt;
  if (!secure && !IsLoopback(host)) return std::nullopt;
  return std::string(secure ? "https://" : "http://") + std::string(url);
}

}  // namespace brimlo
