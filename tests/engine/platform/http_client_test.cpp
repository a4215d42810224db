#include "engine/platform/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/platform/log.h"
#include "support/test_http_server.h"

namespace engine {
namespace {

using brimlo::testing::TestHttpServer;
using brimlo::testing::TestReply;

HttpOptions Trusting(const TestHttpServer& server) {
  HttpOptions options;
  options.extraCaFile = server.CertificateFile();
  return options;
}

TEST(HttpClient, GetsOverHttpsWithTheExtraCertificateAndOverHttp) {
  TestHttpServer https;
  https.Route("/a", TestReply{200, R"({"k":"v"})"});
  const HttpResponse got = HttpClient(Trusting(https)).Get(https.Url("/a"));
  EXPECT_TRUE(got.Ok()) << got.error;
  EXPECT_EQ(got.status, 200);
  EXPECT_EQ(got.body, R"({"k":"v"})");
  EXPECT_FALSE(got.retryAfter);

  TestHttpServer http(TestHttpServer::Scheme::Http);
  http.Route("/a", TestReply{200, "plain"});
  EXPECT_EQ(HttpClient().Get(http.Url("/a")).body, "plain");
}

TEST(HttpClient, AnUntrustedCertificateIsRefused) {
  TestHttpServer https;
  https.Route("/a", TestReply{200, "secret"});
  const HttpResponse got = HttpClient().Get(https.Url("/a"));
  EXPECT_FALSE(got.Ok());
  EXPECT_FALSE(got.error.empty());
  EXPECT_EQ(got.body, "");
  EXPECT_EQ(https.Requests("/a"), 0) << "no request is sent over an unverified connection";
}

TEST(HttpClient, ErrorStatusesComeBackWithBodyAndRetryAfter) {
  TestHttpServer https;
  https.Route("/busy", TestReply{429, "slow down", {{"Retry-After", "120"}}});
  https.Route("/broken", TestReply{500, "oops"});
  const HttpClient client(Trusting(https));
  const HttpResponse busy = client.Get(https.Url("/busy"));
  EXPECT_TRUE(busy.error.empty()) << "the transfer itself worked";
  EXPECT_FALSE(busy.Ok());
  EXPECT_EQ(busy.status, 429);
  EXPECT_EQ(busy.body, "slow down");
  ASSERT_TRUE(busy.retryAfter);
  EXPECT_EQ(*busy.retryAfter, "120");
  EXPECT_EQ(RetryAfterSeconds(*busy.retryAfter, 0), 120.0);
  EXPECT_EQ(client.Get(https.Url("/broken")).status, 500);
  EXPECT_EQ(client.Get(https.Url("/missing")).status, 404);
}

TEST(HttpClient, AServerAskingForAnEndlessWaitGetsADayAndALogLine) {
  TestHttpServer https;
  https.Route("/busy", TestReply{429, "", {{"Retry-After", "100000000000000000000"}}});
  const HttpResponse busy = HttpClient(Trusting(https)).Get(https.Url("/busy"));
  ASSERT_TRUE(busy.retryAfter);
  log::Capture lines;
  EXPECT_EQ(RetryAfterSeconds(*busy.retryAfter, 1767225600), kMaxRetryAfterSeconds);
  EXPECT_TRUE(
      lines.Contains("[warning] The server asks to wait more than 86400 seconds before asking again; "
                     "waiting 86400 seconds"));
}

TEST(HttpClient, BodiesOverTheCapAreRefusedWhetherAnnouncedOrNot) {
  TestHttpServer https;
  https.Route("/fits", TestReply{200, std::string(1000, 'x')});
  https.Route("/over", TestReply{200, std::string(1001, 'x')});
  HttpOptions options = Trusting(https);
  options.maxBodyBytes = 1000;
  const HttpClient client(options);
  EXPECT_TRUE(client.Get(https.Url("/fits")).Ok());
  const HttpResponse over = client.Get(https.Url("/over"));
  EXPECT_FALSE(over.Ok());
  EXPECT_NE(over.error.find("over the limit of 1000 bytes"), std::string::npos) << over.error;
  EXPECT_EQ(over.body, "");
}

TEST(HttpClient, RedirectsAreFollowedThreeTimesAtMostAndOnlyToHttp) {
  TestHttpServer https;
  for (int i = 1; i <= 4; ++i)
    https.Route("/r" + std::to_string(i), TestReply{302, "", {{"Location", "/r" + std::to_string(i + 1)}}});
  https.Route("/r5", TestReply{200, "end"});
  https.Route("/to-file", TestReply{302, "", {{"Location", "file:///etc/passwd"}}});
  const HttpClient client(Trusting(https));
  EXPECT_EQ(client.Get(https.Url("/r2")).body, "end") << "three redirects";
  const HttpResponse tooMany = client.Get(https.Url("/r1"));
  EXPECT_FALSE(tooMany.Ok());
  EXPECT_EQ(https.Requests("/r5"), 1);
  const HttpResponse toFile = client.Get(https.Url("/to-file"));
  EXPECT_FALSE(toFile.Ok());
  EXPECT_EQ(toFile.body, "");
}

TEST(HttpClient, OtherProtocolsAndUnreachableServersFailWithAnErrorText) {
  for (const std::string& url : {std::string("file:///etc/passwd"), std::string("ftp://127.0.0.1/x"),
                                 brimlo::testing::UnusedLocalUrl()}) {
    const HttpResponse got = HttpClient().Get(url);
    EXPECT_FALSE(got.Ok()) << url;
    EXPECT_FALSE(got.error.empty()) << url;
    EXPECT_EQ(got.status, 0) << url;
    EXPECT_EQ(got.body, "") << url;
  }
}

TEST(HttpClient, ASlowServerRunsIntoTheTotalTimeout) {
  TestHttpServer https;
  https.Route("/slow", TestReply{200, "late", {}, 5});
  HttpOptions options = Trusting(https);
  options.totalTimeoutSeconds = 0.3;
  const auto start = std::chrono::steady_clock::now();
  const HttpResponse got = HttpClient(options).Get(https.Url("/slow"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  EXPECT_FALSE(got.Ok());
  EXPECT_FALSE(got.cancelled);
  EXPECT_FALSE(got.error.empty());
}

TEST(HttpClient, ATransferIsCancelledFromAnotherThread) {
  TestHttpServer https;
  https.Route("/slow", TestReply{200, "late", {}, 5});
  std::atomic<bool> cancel{false};
  std::thread canceller([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    cancel.store(true);
  });
  const auto start = std::chrono::steady_clock::now();
  const HttpResponse got = HttpClient(Trusting(https)).Get(https.Url("/slow"), &cancel);
  canceller.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  EXPECT_TRUE(got.cancelled);
  EXPECT_FALSE(got.Ok());
}

TEST(RetryAfterSeconds, ReadsSecondsAndDatesAndRefusesTheRest) {
  const double now = 1767225600;                               // 2026-01-01T00:00:00Z
  const std::string hugeNumber = "1" + std::string(400, '0');  // beyond a double
  struct Case {
    const char* value;
    std::optional<double> seconds;
  } cases[] = {
      {"120", 120.0},
      {" 0 ", 0.0},
      {"Thu, 01 Jan 2026 00:02:00 GMT", 120.0},
      {"Wed, 31 Dec 2025 23:00:00 GMT", 0.0},  // already over
      {"86400", 86400.0},
      // A wait over a day is cut to a day, however it is written.
      {"86401", 86400.0},
      {"100000000000000000000", 86400.0},
      {hugeNumber.c_str(), 86400.0},
      {"Fri, 31 Dec 9999 23:59:59 GMT", 86400.0},
      {"", std::nullopt},
      {"-5", std::nullopt},
      {"soon", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(RetryAfterSeconds(c.value, now), c.seconds) << '"' << c.value << '"';
}

}  // namespace
}  // namespace engine
