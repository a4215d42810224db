#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brimlo::testing {

// What the test server answers to one request.
struct TestReply {
  using Headers = std::vector<std::pair<std::string, std::string>>;
  // How the body goes out.
  enum class Delivery {
    Whole,       // with its length
    CutHalfway,  // with its whole length announced, but only half sent before the connection closes
    NeverEnds,   // in place of the body, a few bytes every few milliseconds, no length and no end
  };

  TestReply(int status = 200, std::string body = "", Headers headers = {}, double delaySeconds = 0,
            Delivery delivery = Delivery::Whole)
      : status(status),
        body(std::move(body)),
        headers(std::move(headers)),
        delaySeconds(delaySeconds),
        delivery(delivery) {}

  int status;
  std::string body;
  Headers headers;
  double delaySeconds;  // before answering; cut short when the server stops
  Delivery delivery;
};

// A request as the server received it.
struct ReceivedRequest {
  std::string method;
  std::string body;
  TestReply::Headers headers;  // names in lower case

  // The value of the named header (lower case), or "" when it was not sent.
  std::string Header(std::string_view name) const;
};

// An HTTP or HTTPS server on 127.0.0.1 at a free port, running until destroyed. The HTTPS one uses
// a self-signed certificate for 127.0.0.1 that openssl makes in a temporary folder.
class TestHttpServer {
 public:
  enum class Scheme { Https, Http };

  explicit TestHttpServer(Scheme scheme = Scheme::Https);
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  // Answers GET and POST requests for the path; an unknown path answers 404.
  void Route(const std::string& path, std::function<TestReply()> reply);
  void Route(const std::string& path, TestReply reply);
  std::string Url(std::string_view path) const;
  // The certificate to trust (HTTPS only).
  const std::filesystem::path& CertificateFile() const;
  int Requests(const std::string& path) const;
  // Waits until the server has received this many requests for the path (true), or the limit
  // passes (false): a test that acts while a request is under way waits for it to arrive.
  bool WaitForRequests(const std::string& path, int count, std::chrono::milliseconds limit) const;
  // The requests for the path so far, in order.
  std::vector<ReceivedRequest> Received(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// An http(s) address on 127.0.0.1 where nothing listens.
std::string UnusedLocalUrl(std::string_view scheme = "https");

}  // namespace brimlo::testing
