/*
 * Runs a table of addresses through the check that decides whether a transfer may start or follow
 * a redirect. Each row gives the address, the address it was redirected from if there is one, the
 * https-only mode and the expected verdict. Besides the verdict, the loop checks the log: a
 * refusal writes exactly one line and an accepted address none.
 */
#include "platform/http_address.h"

#include <gtest/gtest.h>

#include "engine/platform/log.h"

namespace engine {
namespace {

// This device means a whole host of 127.x.x.x, localhost in either letter case, or [::1]. Hosts
// that merely begin like one, such as 127.0.0.1.example.invalid, are refused in https-only mode.
TEST(HttpAddress, OnlyHttpAndHttpsAndWithHttpsOnlyPlainHttpToThisDeviceAlone) {
  struct Case {
    const char* url;
    const char* redirectedFrom;  // nullptr for a first request
    bool httpsOnly;
    bool allowed;
  } cases[] = {
      {"https://example.invalid/x", nullptr, true, true},
      {"http://example.invalid/x", nullptr, false, true},
      {"http://example.invalid/x", nullptr, true, false},
      {"HTTP://example.invalid/x", nullptr, true, false},
      {"http://127.0.0.1:8080/x", nullptr, true, true},
      {"http://127.200.3.4/x", nullptr, true, true},
      {"http://localhost/x", nullptr, true, true},
      {"http://LocalHost/x", nullptr, true, true},
      {"http://[::1]:8080/x", nullptr, true, true},
      {"http://128.0.0.1/x", nullptr, true, false},
      {"http://127.0.0.1.example.invalid/x", nullptr, true, false},
      {"http://localhost.example.invalid/x", nullptr, true, false},
      {"http://[::2]/x", nullptr, true, false},
      {"http://[::ffff:8.8.8.8]/x", nullptr, true, false},
      // A step down from https is refused even to this device; a step from http is not.
      {"http://127.0.0.1/x", "https://example.invalid/", true, false},
      {"http://127.0.0.1/x", "http://127.0.0.1/y", true, true},
      {"http://127.0.0.1/x", "https://example.invalid/", false, true},
      {"https://example.invalid/x", "http://127.0.0.1/", true, true},
      // Other protocols, whatever the mode.
      {"file:///etc/passwd", nullptr, false, false},
      {"ftp://127.0.0.1/x", nullptr, false, false},
      {"file:///etc/passwd", "https://example.invalid/", false, false},
      {"gopher://127.0.0.1/x", "http://127.0.0.1/", false, false},
      {"example.invalid/x", nullptr, false, false},
      {"", nullptr, false, false},
  };
  for (const Case& c : cases) {
    std::string error;
    std::optional<HttpAddress> from;
    // The source is parsed with https-only off, so that a plain http address can serve as the
    // start of a redirect.
    if (c.redirectedFrom != nullptr) from = AllowedHttpAddress(c.redirectedFrom, nullptr, false, error);
    // Capturing starts after the source is parsed, so only the verdict's own lines are counted.
    log::Capture lines;
    const bool allowed = AllowedHttpAddress(c.url, from ? &*from : nullptr, c.httpsOnly, error).has_value();
    EXPECT_EQ(allowed, c.allowed) << c.url << " from " << (c.redirectedFrom ? c.redirectedFrom : "nowhere");
    EXPECT_EQ(lines.Lines().size(), c.allowed ? 0u : 1u) << c.url;
  }
}

}  // namespace
}  // namespace engine
