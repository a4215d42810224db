/*
 * Parses an address with libcurl and decides whether a transfer may go there. AllowedHttpAddress
 * checks the scheme first and then, under httpsOnly, where plain http may lead. A refusal goes
 * through Refuse, which logs the reason and hands the same text to the caller.
 */
#include "platform/http_address.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>

#include <cctype>
#include <cstring>

#include "engine/platform/log.h"

namespace engine {
namespace {

// One part of a parsed address, or "" when it has none.
std::string Part(CURLU* url, CURLUPart part) {
  // libcurl allocates the text, so it is copied and then released with curl_free.
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return "";
  std::string value(text);
  curl_free(text);
  return value;
}

std::optional<HttpAddress> Parse(const std::string& url) {
  HttpAddress address;
  address.parsed.reset(curl_url());
  // Schemes libcurl does not know are parsed too, so that the refusal can name them.
  if (!address.parsed ||
      curl_url_set(address.parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
    return std::nullopt;
  address.scheme = Part(address.parsed.get(), CURLUPART_SCHEME);
  // Lower case lets the later comparisons with "http" and "https" be exact.
  for (char& c : address.scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  address.host = Part(address.parsed.get(), CURLUPART_HOST);
  return address;
}

std::optional<HttpAddress> Refuse(std::string& error, std::string reason) {
  log::Warning("Refused an HTTP transfer: {}", reason);
  error = std::move(reason);
  return std::nullopt;
}

}  // namespace

// Judges the host as written; no name is looked up, so another name that resolves to this device
// does not count.
bool HttpAddress::IsLoopback() const {
  if (strcasecmp(host.c_str(), "localhost") == 0) return true;
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  // inet_pton takes no brackets, so "[::1]" is passed as "::1".
  if (host.size() > 2 && host.front() == '[' && host.back() == ']' &&
      inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &v6) == 1)
    return std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
  return false;
}

std::optional<HttpAddress> AllowedHttpAddress(const std::string& url, const HttpAddress* redirectedFrom,
                                              bool httpsOnly, std::string& error) {
  std::optional<HttpAddress> address = Parse(url);
  const std::string_view step = redirectedFrom != nullptr ? "a redirect to " : "";
  if (!address) return Refuse(error, fmt::format("{}an address that cannot be read", step));
  if (address->scheme != "http" && address->scheme != "https")
    return Refuse(error,
                  fmt::format("{}a {}: address; only http and https are allowed", step, address->scheme));
  if (httpsOnly && address->scheme == "http") {
    if (redirectedFrom != nullptr && redirectedFrom->scheme == "https")
      return Refuse(error, fmt::format("a redirect from https to http://{}", address->host));
    if (!address->IsLoopback())
      return Refuse(error, fmt::format("{}plain http to {}; only https is allowed", step, address->host));
  }
  return address;
}

}  // namespace engine
