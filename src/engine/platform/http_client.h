#pragma once
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Bounds of one request; outside servers get no more of our time and memory than this.
struct HttpOptions {
  double connectTimeoutSeconds = 5;
  double totalTimeoutSeconds = 15;
  std::size_t maxBodyBytes = std::size_t{1} << 20;
  long maxRedirects = 3;
  // A certificate (PEM) trusted beside the system's; empty for the system's alone.
  std::filesystem::path extraCaFile;
};

struct HttpResponse {
  long status = 0;  // 0 when no answer arrived
  std::string body;
  std::optional<std::string> retryAfter;  // the Retry-After header of the last answer
  std::string error;                      // empty when the transfer completed, whatever the status
  bool cancelled = false;

  bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

// GET over http:// or https:// (no other protocol, redirects included) with certificate checks.
// Blocking: callers run it on a worker thread. Safe to use from several threads at once.
class HttpClient {
 public:
  explicit HttpClient(HttpOptions options = {});

  // Setting *cancel (from any thread) ends the transfer soon after, as cancelled.
  HttpResponse Get(const std::string& url, const std::atomic<bool>* cancel = nullptr) const;

 private:
  HttpOptions options_;
};

// The longest wait a server may ask for; a longer one is cut to this, with a log line.
inline constexpr double kMaxRetryAfterSeconds = 24 * 60 * 60;

// The wait a Retry-After value asks for, in seconds from now: either delta-seconds or an HTTP date,
// at most kMaxRetryAfterSeconds. nullopt for anything else; a date in the past gives 0.
std::optional<double> RetryAfterSeconds(std::string_view value, double nowUnixSeconds);

}  // namespace engine
