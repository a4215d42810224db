#pragma once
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

  TestReply(int status = 200, std::string body = "", Headers headers = {}, double delaySeconds = 0)
      : status(status), body(std::move(body)), headers(std::move(headers)), delaySeconds(delaySeconds) {}

  int status;
  std::string body;
  Headers headers;
  double delaySeconds;  // before answering; cut short when the server stops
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

  // Answers GET requests for the path; an unknown path answers 404.
  void Route(const std::string& path, std::function<TestReply()> reply);
  void Route(const std::string& path, TestReply reply);
  std::string Url(std::string_view path) const;
  // The certificate to trust (HTTPS only).
  const std::filesystem::path& CertificateFile() const;
  int Requests(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// An http(s) address on 127.0.0.1 where nothing listens.
std::string UnusedLocalUrl(std::string_view scheme = "https");

}  // namespace brimlo::testing
