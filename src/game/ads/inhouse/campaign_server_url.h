#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace brimlo {

// The campaign server's base URL as the client joins paths to it: "https://host[:port]", or
// "http://host[:port]" when the host is a loopback one (127.x.x.x, [::1], localhost), without user
// information, path, query or fragment. One trailing slash is dropped and the scheme is written in
// lower case; nullopt when the text is no such URL.
std::optional<std::string> CampaignServerBase(std::string_view url);

}  // namespace brimlo
