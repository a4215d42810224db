/*
 * Exercises the service that fetches and activates remote values, without the game around it. A
 * fetch runs on a worker thread and reports through a callback; what it brought is set aside until
 * Activate makes it current. Lookups go from the activated values to the defaults and then to an
 * empty string. Shutdown ends a fetch under way, and requests made after it are dropped.
 */
#include "game/services/remote_config/remote_config_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "support/test_http_server.h"

namespace brimlo {
namespace {

using testing::TestHttpServer;
using testing::TestReply;

constexpr const char* kPath = "/config.json";

struct ServiceFixture {
  TestHttpServer server;
  // The tests never advance this clock, so a fetch time or the end of throttling can be compared
  // for equality.
  std::shared_ptr<engine::ManualClock> clock =
      std::make_shared<engine::ManualClock>(engine::DateTime::FromCivil(2026, 3, 1, 12));

  std::unique_ptr<RemoteConfigService> Service(double timeoutSeconds = 5) {
    RemoteConfigSource source;
    source.location = server.Url(kPath);
    source.http.extraCaFile = server.CertificateFile();
    source.http.totalTimeoutSeconds = timeoutSeconds;
    return std::make_unique<RemoteConfigService>(source, clock);
  }
};

// Starts a fetch; the future tells how it ended and whether it ended on a thread of its own.
std::future<std::pair<FetchOutcome, bool>> Fetch(RemoteConfigService& service) {
  // The callback runs after this function may have returned, so it shares ownership of the
  // promise, which cannot be copied.
  auto done = std::make_shared<std::promise<std::pair<FetchOutcome, bool>>>();
  const auto caller = std::this_thread::get_id();
  service.FetchAsync([done, caller](FetchOutcome outcome) {
    done->set_value({outcome, std::this_thread::get_id() != caller});
  });
  return done->get_future();
}

TEST(RemoteConfigService, ReadsActivatedValuesThenDefaultsThenNothing) {
  ServiceFixture f;
  f.server.Route(kPath, TestReply{200, R"({"A":"text","B":{"x":[1,2]},"C":[1],"D":5,"E":null})"});
  auto service = f.Service();
  service->SetDefaults({{"A", "default A"}, {"Z", "default Z"}});
  EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Pending) << "before any fetch";
  EXPECT_FALSE(service->Activate()) << "nothing fetched yet";

  // get() blocks until the callback has run. The checks that follow rely on the service having
  // stored its status before it calls back.
  const auto [outcome, onWorker] = Fetch(*service).get();
  EXPECT_EQ(outcome, FetchOutcome::Completed);
  EXPECT_TRUE(onWorker);
  const ConfigInfo info = service->Info();
  EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(info.fetchTime, f.clock->UtcNow());
  EXPECT_EQ(service->GetValue("A"), "default A") << "fetched values wait for activation";

  EXPECT_TRUE(service->Activate());
  EXPECT_EQ(service->GetValue("A"), "text");
  // Values that are not strings come back as compact JSON text, so a record may be given in either
  // form.
  EXPECT_EQ(service->GetValue("B"), R"({"x":[1,2]})");
  EXPECT_EQ(service->GetValue("C"), "[1]");
  EXPECT_EQ(service->GetValue("D"), "5");
  EXPECT_EQ(service->GetValue("E"), "null");
  EXPECT_EQ(service->GetValue("Z"), "default Z");
  EXPECT_EQ(service->GetValue("a"), "") << "keys are exact";
  EXPECT_FALSE(service->Activate()) << "activated already";
}

TEST(RemoteConfigService, ThrottlingTellsWhenToAskAgain) {
  ServiceFixture f;
  f.server.Route(kPath, TestReply{429, "", {{"Retry-After", "120"}}});
  auto service = f.Service();
  EXPECT_EQ(Fetch(*service).get().first, FetchOutcome::Faulted);
  const ConfigInfo info = service->Info();
  EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Throttled);
  EXPECT_EQ(info.throttledEndTime, f.clock->UtcNow().AddSeconds(120));

  f.server.Route(kPath, TestReply{503, "", {{"Retry-After", "120"}}});
  EXPECT_EQ(Fetch(*service).get().first, FetchOutcome::Faulted);
  EXPECT_EQ(service->Info().lastFetchFailureReason, FetchFailureReason::Error) << "only 429 is throttling";
}

TEST(RemoteConfigService, DependencyCheckEndsAvailableOnAWorker) {
  ServiceFixture f;
  auto service = f.Service();
  std::promise<std::pair<DependencyStatus, bool>> done;
  const auto caller = std::this_thread::get_id();
  service->CheckAndFixDependenciesAsync([&](DependencyStatus status) {
    done.set_value({status, std::this_thread::get_id() != caller});
  });
  EXPECT_EQ(done.get_future().get(), std::make_pair(DependencyStatus::Available, true));
}

TEST(RemoteConfigService, ShutdownCancelsAFetchUnderWayAndRunsNothingLater) {
  ServiceFixture f;
  // The reply takes 10 s and the time limit is 30 s, so an end within 5 s can come from the
  // cancellation alone.
  f.server.Route(kPath, TestReply{200, "{}", {}, 10});
  auto service = f.Service(30);
  auto fetched = Fetch(*service);
  // Without this wait the shutdown could come before the request is out, and no fetch under way
  // would be tested.
  ASSERT_TRUE(f.server.WaitForRequests(kPath, 1, std::chrono::seconds(30)));
  EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Pending);

  const auto start = std::chrono::steady_clock::now();
  service->Shutdown();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  // A wait of zero seconds finds the result already there: Shutdown returns after the callback has
  // run.
  ASSERT_EQ(fetched.wait_for(std::chrono::seconds(0)), std::future_status::ready) << "joined";
  EXPECT_EQ(fetched.get().first, FetchOutcome::Canceled);
  EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Failure);

  bool ran = false;
  service->CheckAndFixDependenciesAsync([&](DependencyStatus) { ran = true; });
  service->FetchAsync([&](FetchOutcome) { ran = true; });
  // The service is destroyed before the check, so a callback run on its way out would be noticed
  // too.
  service.reset();
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace brimlo
