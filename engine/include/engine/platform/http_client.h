#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Bounds of one request; outside servers get no more of our time and memory than this.
struct HttpOptions {
  double connectTimeoutSeconds = 5;
  double totalTimeoutSeconds = 15;
  std::size_t maxBodyBytes = std::size_t{1} << 20;
  long maxRedirects = 3;
  // A certificate (PEM) trusted beside the system's; empty for the system's alone.
  std::filesystem::path extraCaFile;
  // Only https, but for plain http to a loopback host (127.0.0.0/8, ::1, "localhost"); every other
  // plain-http address, and any redirect from https to http, is refused with a log line.
  bool httpsOnly = false;
  // A transfer slower than this many bytes a second for lowSpeedSeconds is ended; 0 for no limit.
  long lowSpeedBytesPerSecond = 0;
  long lowSpeedSeconds = 0;
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// How a download into a file ended.
struct HttpDownload {
  long status = 0;    // 0 when no answer arrived
  std::string error;  // empty when the whole body arrived, whatever the status
  bool cancelled = false;
  std::uint64_t bytes = 0;                     // written to the file
  std::optional<std::uint64_t> contentLength;  // as the server announced it, if it did

  bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

struct HttpResponse {
  long status = 0;  // 0 when no answer arrived
  std::string body;
  std::optional<std::string> retryAfter;  // the Retry-After header of the last answer
  std::string error;                      // empty when the transfer completed, whatever the status
  bool cancelled = false;

  bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

// GET, POST and downloads over http:// or https:// (no other protocol, redirects included) with certificate
// checks. Blocking: callers run it on a worker thread. Safe to use from several threads at once.
class HttpClient {
 public:
  explicit HttpClient(HttpOptions options = {});

  // Setting *cancel (from any thread) ends the transfer soon after, as cancelled.
  HttpResponse Get(const std::string& url, const std::atomic<bool>* cancel = nullptr) const;
  // POST of `body` with the given headers (such as {"Content-Type", "application/json"}).
  HttpResponse Post(const std::string& url, std::string_view body, const HttpHeaders& headers,
                    const std::atomic<bool>* cancel = nullptr) const;
  // GET streamed into `file`, which must not exist yet: it is made exclusively (never following a
  // link), the body is written as it arrives under the maxBodyBytes cap, and it is flushed to the
  // disk. A transfer that does not end Ok (an error, a cap passed, fewer bytes than announced, an
  // HTTP error status) removes the file again; an Ok one leaves it whole for the caller to rename.
  HttpDownload Download(const std::string& url, const std::filesystem::path& file,
                        const std::atomic<bool>* cancel = nullptr) const;

 private:
  HttpOptions options_;
};

// The longest wait a server may ask for; a longer one is cut to this, with a log line.
inline constexpr double kMaxRetryAfterSeconds = 24 * 60 * 60;

// The wait a Retry-After value asks for, in seconds from now: either delta-seconds or an HTTP date,
// at most kMaxRetryAfterSeconds. nullopt for anything else; a date in the past gives 0.
std::optional<double> RetryAfterSeconds(std::string_view value, double nowUnixSeconds);

}  // namespace engine
