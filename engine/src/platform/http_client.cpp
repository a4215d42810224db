#include "engine/platform/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>

#include "engine/platform/log.h"
#include "platform/download_file.h"
#include "platform/http_address.h"

namespace engine {
namespace {

// curl_global_init is not safe to race; it runs once, and never cleans up, since worker threads
// may still be inside a transfer while the program ends.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;
using Clock = std::chrono::steady_clock;

// Where the body of the final answer goes as it arrives; false ends the transfer as failed.
using BodySink = std::function<bool(std::string_view)>;

// What is sent: a GET, or a POST of `body` when it is set.
struct Request {
  std::optional<std::string_view> body;
  const HttpHeaders* headers = nullptr;
};

// How a transfer ended, wherever its body went.
struct Outcome {
  long status = 0;
  std::string error;
  bool cancelled = false;
  std::uint64_t bytes = 0;
  std::optional<std::uint64_t> contentLength;
  std::optional<std::string> retryAfter;
};

// What curl's callbacks share during one request of a transfer.
struct Exchange {
  CURL* curl = nullptr;
  const BodySink* sink = nullptr;
  std::size_t limit = 0;
  const std::atomic<bool>* cancel = nullptr;
  std::uint64_t bytes = 0;
  std::optional<bool> redirecting;  // known once the headers are in
  bool overLimit = false;
  bool sinkFailed = false;
};

bool IsRedirect(CURL* curl) {
  char* next = nullptr;
  return curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &next) == CURLE_OK && next != nullptr;
}

// The size cap is counted here: curl's own file-size limit trusts the announced length only.
size_t ReceiveBody(char* data, size_t size, size_t count, void* user) {
  auto& exchange = *static_cast<Exchange*>(user);
  const size_t bytes = size * count;
  if (!exchange.redirecting) exchange.redirecting = IsRedirect(exchange.curl);
  if (*exchange.redirecting) return bytes;  // a redirect's own body is never wanted
  if (bytes > exchange.limit - exchange.bytes) {
    exchange.overLimit = true;
    return 0;  // anything but `bytes` ends the transfer
  }
  if (!(*exchange.sink)(std::string_view(data, bytes))) {
    exchange.sinkFailed = true;
    return 0;
  }
  exchange.bytes += bytes;
  return bytes;
}

int CheckCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto& exchange = *static_cast<const Exchange*>(user);
  return exchange.cancel != nullptr && exchange.cancel->load() ? 1 : 0;
}

// curl reads 0 as "no limit"; a bound asked for is never lifted that way.
long Milliseconds(double seconds) {
  return static_cast<long>(std::ceil(std::clamp(seconds, 0.001, 1e6) * 1000));
}

// The settings that hold for every request of a transfer.
void SetBounds(CURL* h, const HttpOptions& options) {
  // Redirects are followed one by one below, each checked against the address rules.
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.extraCaFile.empty()) {
    // CAINFO replaces the bundle; the system's hashed folder keeps the usual roots trusted.
    curl_easy_setopt(h, CURLOPT_CAINFO, options.extraCaFile.c_str());
    if (const char* systemPath = curl_version_info(CURLVERSION_NOW)->capath)
      curl_easy_setopt(h, CURLOPT_CAPATH, systemPath);
  }
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
  if (options.lowSpeedBytesPerSecond > 0 && options.lowSpeedSeconds > 0) {
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, options.lowSpeedBytesPerSecond);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, options.lowSpeedSeconds);
  }
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // timeouts must not raise signals in a threaded program
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, ReceiveBody);
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, CheckCancel);
}

// The method for the request a redirect asks for: 307 and 308 repeat a POST, the others turn it
// into a GET, as browsers do.
void FollowWithMethod(CURL* h, long status, Request& request) {
  if (!request.body || status == 307 || status == 308) return;
  request.body.reset();
  curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
}

// The error of a transfer whose final answer is in, or "" when its whole body arrived.
std::string FinalError(CURLcode code, const Exchange& exchange, const Outcome& outcome, const char* errorText,
                       const HttpOptions& options) {
  if (exchange.overLimit || code == CURLE_FILESIZE_EXCEEDED)
    return fmt::format("the answer is over the limit of {} bytes", options.maxBodyBytes);
  if (exchange.sinkFailed) return "the answer could not be stored";
  const bool bodyEnded = code == CURLE_OK || code == CURLE_PARTIAL_FILE;
  if (bodyEnded && outcome.contentLength && exchange.bytes < *outcome.contentLength)
    return fmt::format("the answer was cut short: {} of {} bytes", exchange.bytes, *outcome.contentLength);
  if (code == CURLE_OK) return "";
  return errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
}

// The headers as curl takes them; nullopt when memory runs out.
std::optional<HeaderList> CurlHeaders(const HttpHeaders* headers) {
  HeaderList list(nullptr, curl_slist_free_all);
  if (headers == nullptr) return list;
  for (const auto& [name, value] : *headers) {
    curl_slist* head = curl_slist_append(list.get(), (name + ": " + value).c_str());
    if (head == nullptr) return std::nullopt;
    if (!list) list.reset(head);  // later appends return the same head
  }
  return list;
}

// The facts of the final answer, as its headers told them.
void ReadAnswer(CURL* h, Outcome& outcome) {
  outcome.contentLength.reset();  // a redirect's own length or wait says nothing of the final answer
  outcome.retryAfter.reset();
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &outcome.status);
  curl_off_t length = -1;
  if (curl_easy_getinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length >= 0)
    outcome.contentLength = static_cast<std::uint64_t>(length);
  curl_header* header = nullptr;
  if (curl_easy_header(h, "Retry-After", 0, CURLH_HEADER, -1, &header) == CURLHE_OK)
    outcome.retryAfter = header->value;
}

// One transfer: the request, then each redirect in turn, every address checked before it is asked,
// all within the options' bounds. The final answer's body goes to `sink`.
Outcome Perform(const HttpOptions& options, const std::string& url, Request request, const BodySink& sink,
                const std::atomic<bool>* cancel) {
  Outcome outcome;
  // Declared before the handle, which points at the current one until it is cleaned up.
  std::optional<HttpAddress> current, previous;
  Easy curl(curl_easy_init(), curl_easy_cleanup);
  std::optional<HeaderList> headers = CurlHeaders(request.headers);
  if (!curl || !headers) {
    outcome.error = "the HTTP client could not start";
    return outcome;
  }
  CURL* h = curl.get();
  SetBounds(h, options);
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers->get());
  if (request.body) {
    // Never a null pointer: curl would read the body from stdin instead.
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body->empty() ? "" : request.body->data());
  } else {
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
  }
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);

  const auto deadline = Clock::now() + std::chrono::duration<double>(options.totalTimeoutSeconds);
  std::string next = url;
  for (long redirects = 0;; ++redirects) {
    previous = std::move(current);
    current = AllowedHttpAddress(next, previous ? &*previous : nullptr, options.httpsOnly, outcome.error);
    if (!current) return outcome;
    const double secondsLeft = std::chrono::duration<double>(deadline - Clock::now()).count();
    if (secondsLeft <= 0) {
      outcome.error = fmt::format("the transfer took longer than {} seconds", options.totalTimeoutSeconds);
      return outcome;
    }
    curl_easy_setopt(h, CURLOPT_CURLU, current->parsed.get());
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, Milliseconds(secondsLeft));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS,
                     Milliseconds(std::min(options.connectTimeoutSeconds, secondsLeft)));
    Exchange exchange;
    exchange.curl = h;
    exchange.sink = &sink;
    exchange.limit = options.maxBodyBytes;
    exchange.cancel = cancel;
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &exchange);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &exchange);
    errorText[0] = '\0';

    const CURLcode code = curl_easy_perform(h);
    ReadAnswer(h, outcome);
    outcome.bytes = exchange.bytes;
    if (code == CURLE_ABORTED_BY_CALLBACK) {
      outcome.cancelled = true;
      outcome.error = "cancelled";
      return outcome;
    }
    if (code != CURLE_OK || !IsRedirect(h)) {
      outcome.error = FinalError(code, exchange, outcome, errorText, options);
      return outcome;
    }
    if (redirects == options.maxRedirects) {
      outcome.error = fmt::format("more than {} redirects", options.maxRedirects);
      return outcome;
    }
    char* target = nullptr;
    curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &target);
    next = target;
    FollowWithMethod(h, outcome.status, request);
  }
}

HttpResponse Respond(const HttpOptions& options, const std::string& url, Request request,
                     const std::atomic<bool>* cancel) {
  HttpResponse response;
  Outcome outcome = Perform(
      options, url, request,
      [&response](std::string_view bytes) {
        response.body.append(bytes);
        return true;
      },
      cancel);
  if (!outcome.error.empty()) response.body.clear();
  response.status = outcome.status;
  response.error = std::move(outcome.error);
  response.cancelled = outcome.cancelled;
  response.retryAfter = std::move(outcome.retryAfter);
  return response;
}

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
  return Respond(options_, url, Request{}, cancel);
}

HttpResponse HttpClient::Post(const std::string& url, std::string_view body, const HttpHeaders& headers,
                              const std::atomic<bool>* cancel) const {
  return Respond(options_, url, Request{.body = body, .headers = &headers}, cancel);
}

HttpDownload HttpClient::Download(const std::string& url, const std::filesystem::path& file,
                                  const std::atomic<bool>* cancel) const {
  HttpDownload download;
  DownloadFile sink(file);
  if (!sink.Opened()) {
    download.error = sink.Error();
    return download;
  }
  Outcome outcome = Perform(
      options_, url, Request{}, [&sink](std::string_view bytes) { return sink.Write(bytes); }, cancel);
  download.status = outcome.status;
  download.cancelled = outcome.cancelled;
  download.bytes = outcome.bytes;
  download.contentLength = outcome.contentLength;
  // The file's own failure says more than "could not be stored".
  download.error = sink.Error().empty() ? std::move(outcome.error) : sink.Error();
  if (download.Ok() && !sink.Finish()) download.error = sink.Error();
  if (!download.Ok()) sink.Discard();
  return download;
}

std::optional<double> RetryAfterSeconds(std::string_view value, double nowUnixSeconds) {
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
  if (value.empty()) return std::nullopt;
  if (std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    double seconds = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    // Only digits, so a number out of range is one too large for a double.
    if (error == std::errc::result_out_of_range) return AtMostADay(std::numeric_limits<double>::infinity());
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    return AtMostADay(seconds);
  }
  const std::string text(value);
  const time_t date = curl_getdate(text.c_str(), nullptr);
  if (date < 0) return std::nullopt;
  return AtMostADay(std::max(0.0, static_cast<double>(date) - nowUnixSeconds));
}

}  // namespace engine
