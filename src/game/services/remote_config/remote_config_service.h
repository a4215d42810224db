#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/time/clock.h"
#include "engine/time/date_time.h"
#include "game/services/remote_config/remote_config_source.h"
#include "game/services/remote_config/remote_document.h"

namespace brimlo {

enum class DependencyStatus { Available, Unavailable };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Error, Throttled };
// How a fetch operation ended; a failed fetch is Faulted, one stopped by Shutdown is Canceled.
enum class FetchOutcome { Completed, Faulted, Canceled };

// What the last fetch left behind.
struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Error;
  engine::DateTime throttledEndTime;  // when a throttled source may be asked again
  engine::DateTime fetchTime;         // of the last successful fetch
};

// The remote configuration: key -> JSON text, from a source document (a JSON object whose members
// are the keys; a string member is the text itself, any other member its JSON text) fetched over
// HTTP(S) or read from a local file. Values read are the activated fetched ones, else the installed
// defaults, else "". Completions run on worker threads, which Shutdown (and the destructor) joins.
class RemoteConfigService {
 public:
  // The clock is read on worker threads.
  RemoteConfigService(RemoteConfigSource source, std::shared_ptr<const engine::Clock> clock);
  ~RemoteConfigService();
  RemoteConfigService(const RemoteConfigService&) = delete;
  RemoteConfigService& operator=(const RemoteConfigService&) = delete;

  void SetDefaults(std::map<std::string, std::string> defaults);
  // This layer has nothing to repair: the check always ends Available, on a worker thread.
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
  // Always asks the source (no cache lifetime); `done` runs on a worker thread once it has ended.
  void FetchAsync(std::function<void(FetchOutcome)> done);
  ConfigInfo Info() const;
  // Makes the last fetched values the ones read; takes effect before it returns. False when no
  // fetched values wait for activation.
  bool Activate();
  std::string GetValue(std::string_view key) const;

  // Cancels a fetch under way and joins every worker; work asked for afterwards never runs.
  // Not to be called from a completion.
  void Shutdown();

 private:
  struct Attempt {
    FetchOutcome outcome = FetchOutcome::Faulted;
    FetchFailureReason reason = FetchFailureReason::Error;
    double throttleSeconds = 0;
    RemoteValues values;
  };

  void RunOnWorker(std::function<void()> work);
  Attempt Fetch() const;
  Attempt FetchUrl() const;
  Attempt FetchFile() const;
  Attempt ReadDocument(std::string_view text) const;
  void Record(Attempt attempt);

  const RemoteConfigSource source_;
  const std::shared_ptr<const engine::Clock> clock_;
  std::atomic<bool> cancel_{false};

  mutable std::mutex mutex_;
  RemoteValues defaults_;
  RemoteValues fetched_;
  RemoteValues active_;
  bool fetchedWaiting_ = false;
  ConfigInfo info_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
};

}  // namespace brimlo
