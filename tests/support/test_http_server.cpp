/*
 * Serves prepared replies from a local HTTP or HTTPS server and records what arrives. Each request
 * is first stored under its path, then answered by the route set for that path. Tests change
 * routes and read records while the server's threads answer, so one mutex guards both maps and the
 * stopping flag. Destruction raises the stop flags and wakes delayed answers before it stops the
 * server.
 */
#include "support/test_http_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>

#include "support/child_process.h"
#include "support/temp_dir.h"
#include "test_doubles/hostile_replies.h"
#include "test_doubles/server_thread.h"

namespace brimlo::testing {
namespace {

constexpr const char* kHost = "127.0.0.1";

// The key is left unencrypted (-nodes), so the server can load it without a passphrase. The
// address is also given as a subjectAltName, which is what clients match when a URL holds an IP
// address.
void MakeCertificate(const std::filesystem::path& cert, const std::filesystem::path& key) {
  const RunResult made =
      RunProgram({"/usr/bin/openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                  "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key.string(), "-out", cert.string(),
                  "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
  if (made.exitCode != 0) throw std::runtime_error("openssl could not make a certificate: " + made.err);
}

}  // namespace

struct TestHttpServer::Impl {
  Scheme scheme;
  // Declared before the two paths built from it. Members are destroyed in reverse order, so the
  // folder outlives the server.
  TempDir dir;
  std::filesystem::path cert = dir.path() / "cert.pem";
  std::filesystem::path key = dir.path() / "key.pem";
  std::unique_ptr<httplib::Server> server;
  // Refers to the server above, so it is declared after it and destroyed first.
  std::unique_ptr<brimlo::doubles::ServerThread> running;

  mutable std::mutex mutex;
  std::condition_variable stopped;
  mutable std::condition_variable arrived;
  // Guarded by the mutex, as the wait in Answer reads it.
  bool stopping = false;
  std::atomic<bool> stoppingStreams{false};  // read by answers that are still sending
  std::map<std::string, std::function<TestReply()>> routes;
  std::map<std::string, std::vector<ReceivedRequest>> received;

  // Runs on a server thread, possibly for several requests at once, so the lock is held only to
  // touch shared state and not while a reply is made or sent.
  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::function<TestReply()> route;
    {
      std::lock_guard lock(mutex);
      // Recorded before the route is looked up and before any delay, so requests for unknown paths
      // count too, and WaitForRequests can return while the answer is still pending.
      received[request.path].push_back(Receipt(request));
      // The function is copied so that it can run without the lock. It may therefore call back
      // into the server, and a later Route cannot change it midway.
      if (auto found = routes.find(request.path); found != routes.end()) route = found->second;
    }
    arrived.notify_all();
    if (!route) {
      response.status = 404;
      return;
    }
    const TestReply reply = route();
    if (reply.delaySeconds > 0) {
      std::unique_lock lock(mutex);
      // Gives up the lock while waiting. The predicate ignores false wake-ups: a 5 second delay
      // ends after 5 seconds, or at once when the server stops.
      stopped.wait_for(lock, std::chrono::duration<double>(reply.delaySeconds), [this] { return stopping; });
    }
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    switch (reply.delivery) {
      case TestReply::Delivery::Whole:
        response.set_content(reply.body, "application/json");
        break;
      case TestReply::Delivery::CutHalfway:
        brimlo::doubles::ReplyCutHalfway(response, reply.body, "application/octet-stream");
        break;
      case TestReply::Delivery::NeverEnds:
        brimlo::doubles::ReplyWithoutEnd(response, stoppingStreams);
        break;
    }
  }

  static ReceivedRequest Receipt(const httplib::Request& request) {
    ReceivedRequest receipt{request.method, request.body, {}};
    for (const auto& [name, value] : request.headers) {
      std::string lower = name;
      // Header names ignore case in HTTP, so "Content-Type" is kept as "content-type". The cast to
      // unsigned char is needed because tolower is undefined for negative values.
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      receipt.headers.emplace_back(std::move(lower), value);
    }
    return receipt;
  }
};

// Compares exactly and returns the first match, so a name with capitals finds nothing. A header
// sent empty looks the same as one not sent.
std::string ReceivedRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (key == name) return value;
  return "";
}

TestHttpServer::TestHttpServer(Scheme scheme) : impl_(std::make_unique<Impl>()) {
  impl_->scheme = scheme;
  if (scheme == Scheme::Https) {
    MakeCertificate(impl_->cert, impl_->key);
    impl_->server = std::make_unique<httplib::SSLServer>(impl_->cert.c_str(), impl_->key.c_str());
  } else {
    impl_->server = std::make_unique<httplib::Server>();
  }
  // Holds a plain pointer to the Impl, which stays at one address and owns the server that keeps
  // this handler.
  const auto answer = [impl = impl_.get()](const httplib::Request& request, httplib::Response& response) {
    impl->Answer(request, response);
  };
  // Matches every path, leaving the choice of route and the 404 to Answer, so routes can be added
  // while the server runs.
  impl_->server->Get(".*", answer);
  impl_->server->Post(".*", answer);
  impl_->running = std::make_unique<brimlo::doubles::ServerThread>(*impl_->server);
}

TestHttpServer::~TestHttpServer() {
  {
    std::lock_guard lock(impl_->mutex);
    // Set under the lock, so a delayed answer cannot check the flag, miss the change and then
    // sleep through the notification.
    impl_->stopping = true;
  }
  impl_->stoppingStreams = true;
  impl_->stopped.notify_all();
  impl_->running->Stop();
}

void TestHttpServer::Route(const std::string& path, std::function<TestReply()> reply) {
  std::lock_guard lock(impl_->mutex);
  // Replaces an earlier route for the same path; requests that already copied the old one still
  // finish with it.
  impl_->routes[path] = std::move(reply);
}

void TestHttpServer::Route(const std::string& path, TestReply reply) {
  Route(path, [reply = std::move(reply)] { return reply; });
}

std::string TestHttpServer::Url(std::string_view path) const {
  return std::string(impl_->scheme == Scheme::Https ? "https" : "http") + "://" + kHost + ":" +
         std::to_string(impl_->running->Port()) + std::string(path);
}

const std::filesystem::path& TestHttpServer::CertificateFile() const {
  return impl_->cert;
}

int TestHttpServer::Requests(const std::string& path) const {
  return static_cast<int>(Received(path).size());
}

bool TestHttpServer::WaitForRequests(const std::string& path, int count,
                                     std::chrono::milliseconds limit) const {
  std::unique_lock lock(impl_->mutex);
  // The count is a total since the server started, and it is checked before waiting, so requests
  // that came before the call count as well.
  return impl_->arrived.wait_for(lock, limit, [&] {
    auto found = impl_->received.find(path);
    return found != impl_->received.end() && static_cast<int>(found->second.size()) >= count;
  });
}

std::vector<ReceivedRequest> TestHttpServer::Received(const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  auto found = impl_->received.find(path);
  return found == impl_->received.end() ? std::vector<ReceivedRequest>{} : found->second;
}

std::string UnusedLocalUrl(std::string_view scheme) {
  // A port the system hands out and takes back at once stays free for the test's few moments.
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  // The port stays 0, which asks the system to choose one; getsockname then reads back which it
  // chose.
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (probe < 0 || bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("no free port on 127.0.0.1");
  close(probe);
  return std::string(scheme) + "://" + kHost + ":" + std::to_string(ntohs(address.sin_port)) + "/config.json";
}

}  // namespace brimlo::testing
