/*
 * Fetches texts by key on worker threads and serves them in two stages: Record keeps a finished
 * attempt in fetched_, and Activate copies it to active_, where GetValue looks first. One mutex
 * guards the value maps, the status and the worker list; the source and clock members are constant
 * and cancel_ is atomic, so the transfer itself runs without the lock. New values are read by
 * calling FetchAsync, then Activate from its completion, then GetValue.
 */
#include "game/services/remote_config/remote_config_service.h"

#include <cctype>

#include "engine/platform/http_client.h"
#include "engine/platform/log.h"
#include "engine/platform/regular_file.h"
#include "game/services/remote_config/remote_document.h"

namespace brimlo {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

bool IsWebAddress(std::string_view location) {
  return StartsWithIgnoringCase(location, "https://") || StartsWithIgnoringCase(location, "http://");
}

}  // namespace

RemoteConfigService::RemoteConfigService(RemoteConfigSource source,
                                         std::shared_ptr<const engine::Clock> clock)
    : source_(std::move(source)), clock_(std::move(clock)) {}

RemoteConfigService::~RemoteConfigService() {
  Shutdown();
}

void RemoteConfigService::Shutdown() {
  std::vector<std::thread> workers;
  {
    // stopping_ and the swap share one lock, so no worker can be added after the list is taken.
    // The joins come after its release, because a worker may need the mutex in Record or
    // RunOnWorker and would deadlock. A second call finds an empty list.
    std::lock_guard lock(mutex_);
    stopping_ = true;
    workers.swap(workers_);
  }
  cancel_.store(true);
  for (std::thread& worker : workers) worker.join();
}

void RemoteConfigService::RunOnWorker(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  workers_.emplace_back(std::move(work));
}

void RemoteConfigService::SetDefaults(std::map<std::string, std::string> defaults) {
  std::lock_guard lock(mutex_);
  for (auto& [key, text] : defaults) defaults_[key] = std::move(text);
}

void RemoteConfigService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  RunOnWorker([done = std::move(done)] { done(DependencyStatus::Available); });
}

void RemoteConfigService::FetchAsync(std::function<void(FetchOutcome)> done) {
  {
    std::lock_guard lock(mutex_);
    // Set before the worker starts, so that it cannot overwrite the result that Record writes.
    info_.lastFetchStatus = LastFetchStatus::Pending;
  }
  RunOnWorker([this, done = std::move(done)] {
    Attempt attempt = Fetch();
    const FetchOutcome outcome = attempt.outcome;
    // Recorded before done runs, so that the completion finds the new status in Info and can
    // activate the values.
    Record(std::move(attempt));
    done(outcome);
  });
}

RemoteConfigService::Attempt RemoteConfigService::Fetch() const {
  if (source_.location.empty()) {
    engine::log::Info("No remote configuration source is set; the built-in values stay");
    return {};
  }
  if (IsWebAddress(source_.location)) return FetchUrl();
  if (source_.location.find("://") != std::string::npos) {
    engine::log::Warning(
        "The remote configuration source is neither an http(s) address nor a file; not read");
    return {};
  }
  return FetchFile();
}

RemoteConfigService::Attempt RemoteConfigService::FetchUrl() const {
  const engine::HttpResponse response = engine::HttpClient(source_.http).Get(source_.location, &cancel_);
  Attempt attempt;
  if (response.cancelled) {
    attempt.outcome = FetchOutcome::Canceled;
    return attempt;
  }
  // The address may carry a key in its query, so log lines never quote it.
  if (!response.error.empty()) {
    engine::log::Warning("The remote configuration could not be fetched: {}", response.error);
    return attempt;
  }
  // A 429 whose Retry-After can be read becomes Throttled with its wait; one without falls to the
  // status check below and ends as a plain error.
  if (response.status == 429 && response.retryAfter) {
    if (auto wait = engine::RetryAfterSeconds(*response.retryAfter, clock_->UnixSeconds())) {
      attempt.reason = FetchFailureReason::Throttled;
      attempt.throttleSeconds = *wait;
      return attempt;
    }
  }
  if (response.status < 200 || response.status > 299) {
    engine::log::Warning("The remote configuration source answered HTTP {}", response.status);
    return attempt;
  }
  return ReadDocument(response.body);
}

RemoteConfigService::Attempt RemoteConfigService::FetchFile() const {
  // One byte over the limit is enough for the parser to refuse the file.
  std::string text;
  std::string error;
  if (!engine::ReadRegularFileHead(source_.location, source_.limits.maxBytes + 1, engine::Symlinks::Follow,
                                   text, error)) {
    engine::log::Warning("The remote configuration file cannot be read ({}); the built-in values stay",
                         error);
    return {};
  }
  return ReadDocument(text);
}

RemoteConfigService::Attempt RemoteConfigService::ReadDocument(std::string_view text) const {
  Attempt attempt;
  std::optional<RemoteValues> values = ReadRemoteDocument(text, source_.limits);
  // An unreadable document leaves the outcome Faulted even after a good transfer, so earlier
  // fetched values stay.
  if (!values) return attempt;
  attempt.values = std::move(*values);
  attempt.outcome = FetchOutcome::Completed;
  return attempt;
}

void RemoteConfigService::Record(Attempt attempt) {
  const engine::DateTime now = clock_->UtcNow();
  std::lock_guard lock(mutex_);
  if (attempt.outcome == FetchOutcome::Completed) {
    fetched_ = std::move(attempt.values);
    fetchedWaiting_ = true;
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.fetchTime = now;
    return;
  }
  // fetched_ and fetchTime stay as they were. With a wait of 120 seconds, throttledEndTime is two
  // minutes after now.
  info_.lastFetchStatus = LastFetchStatus::Failure;
  info_.lastFetchFailureReason = attempt.reason;
  if (attempt.reason == FetchFailureReason::Throttled)
    info_.throttledEndTime = now.AddSeconds(attempt.throttleSeconds);
}

ConfigInfo RemoteConfigService::Info() const {
  std::lock_guard lock(mutex_);
  return info_;
}

bool RemoteConfigService::Activate() {
  std::lock_guard lock(mutex_);
  if (!fetchedWaiting_) return false;
  // Replaces the whole map, so a key gone from the new document falls back to its default.
  active_ = fetched_;
  fetchedWaiting_ = false;
  return true;
}

std::string RemoteConfigService::GetValue(std::string_view key) const {
  std::lock_guard lock(mutex_);
  // A key present with an empty text still wins over its default.
  if (auto found = active_.find(key); found != active_.end()) return found->second;
  if (auto found = defaults_.find(key); found != defaults_.end()) return found->second;
  return {};
}

}  // namespace brimlo
