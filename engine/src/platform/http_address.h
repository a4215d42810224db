#pragma once
#include <curl/curl.h>

#include <memory>
#include <optional>
#include <string>

namespace engine {

// An address as libcurl's own URL parser reads it, so that what is checked is what is fetched.
struct HttpAddress {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed{nullptr, curl_url_cleanup};
  std::string scheme;  // lower case
  std::string host;    // "" for none; an IPv6 host in brackets ("[::1]")

  // 127.0.0.0/8, [::1] or "localhost".
  bool IsLoopback() const;
};

// `url` parsed, if every transfer may go there: http or https only, and with `httpsOnly` plain http
// to this device alone, never reached by a redirect from https. Otherwise nullopt with `error` set
// and a log line that names the scheme and host only (the query may carry a key). `redirectedFrom`
// is the address whose answer pointed here, nullptr for the first request.
std::optional<HttpAddress> AllowedHttpAddress(const std::string& url, const HttpAddress* redirectedFrom,
                                              bool httpsOnly, std::string& error);

}  // namespace engine
