/*
 * Drives the HTTP client against local test servers and checks what the caller gets back: status,
 * body, error text, retry hint and cancellation. Get and Post return the body in memory, while
 * Download streams it into a file that must not exist beforehand. Limits on size, time, redirects
 * and protocols are set through HttpOptions, and the servers' request counts show whether a
 * refused transfer ever reached the network. The last test covers the parsing of Retry-After
 * values by itself.
 */
#include "engine/platform/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/platform/log.h"
#include "support/temp_dir.h"
#include "support/test_http_server.h"

namespace engine {
namespace {

using brimlo::testing::ReceivedRequest;
using brimlo::testing::TempDir;
using brimlo::testing::TestHttpServer;
using brimlo::testing::TestReply;
using Delivery = TestReply::Delivery;

// The test server's certificate is not trusted by default, so an https client needs these options
// to reach it; AnUntrustedCertificateIsRefused shows the outcome without them.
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
  // The reply carried no Retry-After header, so the optional stays empty.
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
  // An empty error with Ok() false is how a caller tells an HTTP error status from a failed
  // transfer.
  EXPECT_TRUE(busy.error.empty()) << "the transfer itself worked";
  EXPECT_FALSE(busy.Ok());
  EXPECT_EQ(busy.status, 429);
  EXPECT_EQ(busy.body, "slow down");
  ASSERT_TRUE(busy.retryAfter);
  EXPECT_EQ(*busy.retryAfter, "120");
  // A plain count of seconds does not depend on the current time, so 0 will do for it.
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
  // The header keeps the server's text unchanged, and the cut to 86400 seconds happens only here,
  // which is why the capture starts after the request.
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
  // The limit is inclusive: 1000 bytes pass and 1001 are refused, with the partial body dropped.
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
  // Builds the chain /r1 to /r2 to /r3 to /r4 to /r5. Starting at /r2 takes three redirects to the
  // end, starting at /r1 would take four.
  for (int i = 1; i <= 4; ++i)
    https.Route("/r" + std::to_string(i), TestReply{302, "", {{"Location", "/r" + std::to_string(i + 1)}}});
  https.Route("/r5", TestReply{200, "end"});
  https.Route("/to-file", TestReply{302, "", {{"Location", "file:///etc/passwd"}}});
  const HttpClient client(Trusting(https));
  EXPECT_EQ(client.Get(https.Url("/r2")).body, "end") << "three redirects";
  const HttpResponse tooMany = client.Get(https.Url("/r1"));
  EXPECT_FALSE(tooMany.Ok());
  // The single request comes from the /r2 run; the /r1 run gives up before it asks for /r5.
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
    // Status 0 means that no HTTP reply arrived at all.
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
  // The bound lies well above the 0.3 second timeout so that a busy machine does not fail the
  // test.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  EXPECT_FALSE(got.Ok());
  // Running out of time counts as an error; the cancelled flag is kept for the caller's own
  // cancel.
  EXPECT_FALSE(got.cancelled);
  EXPECT_FALSE(got.error.empty());
}

TEST(HttpClient, ATransferIsCancelledFromAnotherThread) {
  TestHttpServer https;
  https.Route("/slow", TestReply{200, "late", {}, 5});
  // Written by the canceller thread while the transfer reads it on this one, hence atomic.
  std::atomic<bool> cancel{false};
  std::thread canceller([&] {
    https.WaitForRequests("/slow", 1, std::chrono::seconds(30));  // the transfer is under way
    cancel.store(true);
  });
  const auto start = std::chrono::steady_clock::now();
  const HttpResponse got = HttpClient(Trusting(https)).Get(https.Url("/slow"), &cancel);
  // The thread uses the server and the flag by reference, and destroying a thread that is still
  // joinable ends the program, so the join comes before any check.
  canceller.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  EXPECT_TRUE(got.cancelled);
  EXPECT_FALSE(got.Ok());
}

// Reads in binary so that bytes compare exactly; a file that cannot be opened gives an empty
// string.
std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(HttpClient, PostSendsTheBodyAsGivenWithTheHeaders) {
  TestHttpServer https;
  https.Route("/update", TestReply{201, "noted"});
  const std::string body("{\"a\":\0}", 7);  // a zero byte is part of it, not its end
  const HttpResponse posted =
      HttpClient(Trusting(https))
          .Post(https.Url("/update"), body, {{"Content-Type", "application/json"}, {"X-Game", "brimlo"}});
  EXPECT_TRUE(posted.Ok()) << posted.error;
  EXPECT_EQ(posted.status, 201);
  EXPECT_EQ(posted.body, "noted");
  const auto received = https.Received("/update");
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].method, "POST");
  EXPECT_EQ(received[0].body, body);
  // The names are looked up in lower case although they were sent as Content-Type and X-Game, so
  // their letter case is not under test.
  EXPECT_EQ(received[0].Header("content-type"), "application/json");
  EXPECT_EQ(received[0].Header("x-game"), "brimlo");
}

TEST(HttpClient, ARedirectedPostIsRepeatedOnlyFor307And308) {
  TestHttpServer https;
  https.Route("/target", TestReply{200, "here"});
  for (const int status : {301, 302, 303, 307, 308})
    https.Route("/" + std::to_string(status), TestReply{status, "", {{"Location", "/target"}}});
  const HttpClient client(Trusting(https));
  for (const int status : {301, 302, 303, 307, 308}) {
    // 307 and 308 keep the method and the body, while after 301, 302 or 303 the client asks again
    // with a GET and no body.
    const bool repeated = status >= 307;
    EXPECT_EQ(client.Post(https.Url("/" + std::to_string(status)), "data", {}).body, "here") << status;
    // All five redirects lead to one target, so the newest entry belongs to the current status.
    const ReceivedRequest target = https.Received("/target").back();
    EXPECT_EQ(target.method, repeated ? "POST" : "GET") << status;
    EXPECT_EQ(target.body, repeated ? "data" : "") << status;
  }
}

// A download that ends Ok lands whole in its file; every other one leaves no file behind.
class HttpDownloadTest : public ::testing::Test {
 protected:
  // Both servers are members and so already running when this body starts, which lets /to-http
  // name the address of the plain one.
  HttpDownloadTest() {
    https.Route("/media.mp4", TestReply{200, kMedia});
    https.Route("/over", TestReply{200, std::string(1001, 'x')});
    https.Route("/cut", TestReply{200, kMedia, {}, 0, Delivery::CutHalfway});
    https.Route("/endless", TestReply{200, "", {}, 0, Delivery::NeverEnds});
    https.Route("/loop", TestReply{302, "", {{"Location", "/loop"}}});
    https.Route("/to-file", TestReply{302, "", {{"Location", "file:///etc/passwd"}}});
    https.Route("/to-http", TestReply{302, "", {{"Location", http.Url("/media.mp4")}}});
    https.Route("/gone", TestReply{404, "not here"});
    http.Route("/media.mp4", TestReply{200, kMedia});
  }

  HttpOptions Options() const { return Trusting(https); }

  // 5000 + 3 = 5003 bytes; cut halfway, 2501 of them arrive, the numbers in the error that the
  // failure table expects.
  static inline const std::string kMedia = std::string(5000, 'm') + "end";
  TestHttpServer https;
  TestHttpServer http{TestHttpServer::Scheme::Http};
  TempDir dir;
  // Members are initialised in the order of declaration, so dir has to stay above file.
  std::filesystem::path file = dir.path() / "media.mp4.part";
};

TEST_F(HttpDownloadTest, LandsWholeForThisUserAlone) {
  const HttpDownload download = HttpClient(Options()).Download(https.Url("/media.mp4"), file);
  EXPECT_TRUE(download.Ok()) << download.error;
  EXPECT_EQ(download.status, 200);
  EXPECT_EQ(download.bytes, kMedia.size());
  // The announced length is reported apart from the bytes received; here the two agree.
  EXPECT_EQ(download.contentLength, kMedia.size());
  EXPECT_EQ(Contents(file), kMedia);
  EXPECT_EQ(std::filesystem::status(file).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(HttpDownloadTest, OneThatFailsLeavesNoFile) {
  // Each variant starts from a fresh copy of the trusting options, so one adjustment cannot leak
  // into another case.
  const auto withOptions = [this](auto adjust) {
    HttpOptions options = Options();
    adjust(options);
    return options;
  };
  const HttpOptions plain = Options();
  const HttpOptions capped = withOptions([](HttpOptions& o) { o.maxBodyBytes = 1000; });
  const HttpOptions slowest = withOptions([](HttpOptions& o) {
    o.lowSpeedBytesPerSecond = 100000;
    o.lowSpeedSeconds = 1;
  });
  const HttpOptions shortLived = withOptions([](HttpOptions& o) { o.totalTimeoutSeconds = 0.3; });
  const HttpOptions httpsOnly = withOptions([](HttpOptions& o) { o.httpsOnly = true; });
  struct Case {
    const char* path;
    // A reference, so the option sets above have to outlive the table.
    const HttpOptions& options;
    const char* error;  // a part of it; "" for none
    long status;
  } cases[] = {
      {"/over", capped, "over the limit of 1000 bytes", 200},
      {"/endless", capped, "over the limit of 1000 bytes", 200},  // no length announced
      {"/cut", plain, "cut short: 2501 of 5003 bytes", 200},
      {"/endless", slowest, "", 200},
      {"/endless", shortLived, "", 200},
      {"/loop", plain, "more than 3 redirects", 302},
      {"/to-file", plain, "a redirect to a file: address", 302},
      {"/to-http", httpsOnly, "a redirect from https to http://127.0.0.1", 302},
      {"/gone", plain, "", 404},
  };
  // The body of /endless is stopped in three ways: by the size cap, by the low-speed rule and by
  // the total timeout. One path serves all cases, so a file left behind by one would also block
  // the next.
  for (const Case& c : cases) {
    const HttpDownload download = HttpClient(c.options).Download(https.Url(c.path), file);
    EXPECT_FALSE(download.Ok()) << c.path;
    EXPECT_EQ(download.status, c.status) << c.path;
    // The rows with an empty expected text would match anything in the search below, so a transfer
    // that broke off after a 200 needs this check that some error is given.
    if (c.status == 200) {
      EXPECT_FALSE(download.error.empty()) << c.path;
    }
    // An empty text is found in every string, so for /gone this line checks nothing and the
    // separate check after the loop covers it.
    EXPECT_NE(download.error.find(c.error), std::string::npos) << c.path << ": " << download.error;
    EXPECT_FALSE(std::filesystem::exists(file)) << c.path;
  }
  EXPECT_TRUE(HttpClient(plain).Download(https.Url("/gone"), file).error.empty())
      << "an error status is told by the status";
  EXPECT_EQ(https.Requests("/loop"), 4) << "the first request and three redirects";
  EXPECT_EQ(http.Requests("/media.mp4"), 0) << "the plain-http address is never asked";
}

TEST_F(HttpDownloadTest, NeverWritesOverAFileOrThroughALink) {
  const std::filesystem::path target = dir.path() / "target";
  std::ofstream(target) << "mine";
  // The file and the link's target now hold the same text, so one expectation fits both passes.
  std::filesystem::copy_file(target, file);
  const std::filesystem::path link = dir.path() / "link";
  std::filesystem::create_symlink(target, link);
  for (const auto& existing : {file, link}) {
    const HttpDownload download = HttpClient(Options()).Download(https.Url("/media.mp4"), existing);
    EXPECT_FALSE(download.Ok()) << existing;
    EXPECT_NE(download.error.find("cannot create"), std::string::npos) << download.error;
    // Reading through the link shows its target, so this also proves that the target was not
    // written.
    EXPECT_EQ(Contents(existing), "mine") << existing;
  }
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  // The file is created before the request is sent, so a failure there costs no traffic.
  EXPECT_EQ(https.Requests("/media.mp4"), 0) << "nothing is fetched without a place to put it";
}

TEST(HttpClient, HttpsOnlyRefusesPlainHttpButToThisDevice) {
  HttpOptions options;
  options.httpsOnly = true;
  const HttpClient client(options);
  log::Capture lines;
  // The query holds a stand-out word, so the log check below can tell whether more than the host
  // was written.
  const HttpResponse refused = client.Get("http://example.invalid/api?appId=SECRETKEY");
  EXPECT_FALSE(refused.Ok());
  EXPECT_EQ(refused.status, 0);
  EXPECT_NE(refused.error.find("plain http to example.invalid"), std::string::npos) << refused.error;
  ASSERT_EQ(lines.Lines().size(), 1u);
  EXPECT_TRUE(lines.Contains("[warning] Refused an HTTP transfer: plain http to example.invalid"));
  EXPECT_FALSE(lines.Contains("SECRETKEY")) << "the query carries the game's key";

  TestHttpServer local(TestHttpServer::Scheme::Http);
  local.Route("/a", TestReply{200, "near"});
  // The same https-only client accepts plain http here because the server runs on this device.
  const HttpResponse near = client.Get(local.Url("/a"));
  EXPECT_TRUE(near.Ok()) << near.error;
  EXPECT_EQ(near.body, "near");
}

TEST(RetryAfterSeconds, ReadsSecondsAndDatesAndRefusesTheRest) {
  const double now = 1767225600;                               // 2026-01-01T00:00:00Z
  // A 1 with 400 zeros; doubles end near 1.8e308. The value still has to be cut to a day, not
  // refused as unreadable. The string is named because the table keeps a pointer into it.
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
  // Dates are measured from now, midnight on 1 January 2026: 00:02:00 that day gives 120, and an
  // hour before midnight gives 0 instead of -3600. An empty optional means the value could not be
  // read.
  for (const Case& c : cases) EXPECT_EQ(RetryAfterSeconds(c.value, now), c.seconds) << '"' << c.value << '"';
}

}  // namespace
}  // namespace engine
