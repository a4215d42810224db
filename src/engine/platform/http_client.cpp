/*
 * Fetches a URL with a blocking libcurl transfer and reports failures in the response. Get creates
 * one handle per call; WriteBody gathers the body in a local Transfer, and CheckCancel ends the
 * transfer once the caller's flag is set. What the callbacks recorded, together with curl's result
 * code, then decides the error text. RetryAfterSeconds is a separate step for the caller, turning
 * the header text that Get passes on into a bounded wait.
 */
#include "engine/platform/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>

#include "engine/platform/log.h"

namespace engine {
namespace {

// curl_global_init is not safe to race; it runs once, and never cleans up, since worker threads
// may still be inside a transfer while the program ends.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Both callbacks reach this through their user pointers. It can live on Get's stack because
// curl_easy_perform calls them only before it returns.
struct Transfer {
  std::string body;
  std::size_t limit = 0;
  bool overLimit = false;
  const std::atomic<bool>* cancel = nullptr;
};

// The size cap is counted here: curl's own file-size limit trusts the announced length only.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // The body never exceeds the limit, so the subtraction cannot wrap, while adding the sizes
  // could. With a limit of 100 and 90 held, 10 more bytes pass and 11 do not.
  if (bytes > transfer.limit - transfer.body.size()) {
    transfer.overLimit = true;
    return 0;  // anything but `bytes` ends the transfer
  }
  transfer.body.append(data, bytes);
  return bytes;
}

int CheckCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto& transfer = *static_cast<const Transfer*>(user);
  // A nonzero result makes curl stop with CURLE_ABORTED_BY_CALLBACK. Without a flag the transfer
  // cannot be cancelled.
  return transfer.cancel != nullptr && transfer.cancel->load() ? 1 : 0;
}

// curl reads 0 as "no limit"; a bound asked for is never lifted that way.
long Milliseconds(double seconds) {
  // Zero and negative values become 1 ms, and 0.0015 s rounds up to 2 ms. The upper clamp gives
  // 1e9 ms, which still fits a 32-bit long.
  return static_cast<long>(std::ceil(std::clamp(seconds, 0.001, 1e6) * 1000));
}

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

double AtMostADay(double seconds) {
  if (seconds <= kMaxRetryAfterSeconds) return seconds;
  log::Warning("The server asks to wait more than {} seconds before asking again; waiting {} seconds",
               kMaxRetryAfterSeconds, kMaxRetryAfterSeconds);
  return kMaxRetryAfterSeconds;
}

}  // namespace

HttpClient::HttpClient(HttpOptions options) : options_(std::move(options)) {
  InitCurlOnce();
}

HttpResponse HttpClient::Get(const std::string& url, const std::atomic<bool>* cancel) const {
  HttpResponse response;
  Easy curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    response.error = "the HTTP client could not start";
    return response;
  }
  Transfer transfer;
  transfer.limit = options_.maxBodyBytes;
  transfer.cancel = cancel;
  char errorText[CURL_ERROR_SIZE] = {};
  CURL* h = curl.get();
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // Following is switched off for negative counts too, as curl reads -1 as unlimited redirects.
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, options_.maxRedirects > 0 ? 1L : 0L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, options_.maxRedirects);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 demands that the certificate names the host; VERIFYPEER alone checks only the
  // chain.
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options_.extraCaFile.empty()) {
    // CAINFO replaces the bundle; the system's hashed folder keeps the usual roots trusted.
    curl_easy_setopt(h, CURLOPT_CAINFO, options_.extraCaFile.c_str());
    if (const char* systemPath = curl_version_info(CURLVERSION_NOW)->capath)
      curl_easy_setopt(h, CURLOPT_CAPATH, systemPath);
  }
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options_.connectTimeoutSeconds));
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, Milliseconds(options_.totalTimeoutSeconds));
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBodyBytes));
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // timeouts must not raise signals in a threaded program
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
  // Progress reporting is off by default, and CheckCancel would then not be called.
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, CheckCancel);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);

  const CURLcode code = curl_easy_perform(h);
  // Status and header are read even after a failed transfer, as they may have arrived before it
  // broke off.
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
  curl_header* header = nullptr;
  // Request -1 selects the last response, so after redirects the final server's header counts.
  if (curl_easy_header(h, "Retry-After", 0, CURLH_HEADER, -1, &header) == CURLHE_OK)
    response.retryAfter = header->value;
  // An HTTP error such as 404 also ends in CURLE_OK, so callers must look at the status. A partial
  // body is dropped on failure. The size test comes first because a stop in WriteBody otherwise
  // shows up as a plain write error.
  if (code == CURLE_OK) {
    response.body = std::move(transfer.body);
  } else if (transfer.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
    response.error = "the answer is over the limit of " + std::to_string(options_.maxBodyBytes) + " bytes";
  } else if (code == CURLE_ABORTED_BY_CALLBACK) {
    response.cancelled = true;
    response.error = "cancelled";
  } else {
    response.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
  }
  return response;
}

// Accepts both forms of the header: "120" gives 120, and a date gives its distance from
// nowUnixSeconds. Empty or unreadable text gives no value.
std::optional<double> RetryAfterSeconds(std::string_view value, double nowUnixSeconds) {
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
  if (value.empty()) return std::nullopt;
  // Testing for digits first keeps out forms that from_chars would take, such as "1e3" or "inf".
  if (std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    double seconds = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    // Only digits, so a number out of range is one too large for a double.
    if (error == std::errc::result_out_of_range) return AtMostADay(std::numeric_limits<double>::infinity());
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    return AtMostADay(seconds);
  }
  // curl_getdate needs a terminated string, which a string_view does not promise.
  const std::string text(value);
  const time_t date = curl_getdate(text.c_str(), nullptr);
  if (date < 0) return std::nullopt;
  // A date already past means no wait: 1000 seen at 1060 gives 0, not -60.
  return AtMostADay(std::max(0.0, static_cast<double>(date) - nowUnixSeconds));
}

}  // namespace engine
