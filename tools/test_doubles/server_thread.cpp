/*
 * Binds on the caller's thread, so that the port is known and a failure can throw, then listens on
 * a second thread until Stop().
 */
#include "test_doubles/server_thread.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace brimlo::doubles {

ServerThread::ServerThread(httplib::Server& server) : server_(server) {
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the test server cannot bind to 127.0.0.1");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  // stop() is only heard once the loop runs.
  while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ServerThread::~ServerThread() {
  Stop();
}

void ServerThread::Stop() {
  // The destructor's call after an explicit Stop() ends here.
  if (!thread_.joinable()) return;
  server_.stop();
  thread_.join();
}

}  // namespace brimlo::doubles
