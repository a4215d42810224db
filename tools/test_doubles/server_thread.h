#pragma once
#include <thread>

namespace httplib {
class Server;
}

namespace brimlo::doubles {

// Runs a test server on 127.0.0.1 at a free port, on a thread of its own, from construction until
// Stop() or destruction.
class ServerThread {
 public:
  // Binds and starts `server`, whose routes are set already; returns once it listens.
  explicit ServerThread(httplib::Server& server);
  ~ServerThread();
  ServerThread(const ServerThread&) = delete;
  ServerThread& operator=(const ServerThread&) = delete;

  int Port() const { return port_; }
  // Ends the server and waits for its thread; answers still being sent are ended with it.
  void Stop();

 private:
  httplib::Server& server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace brimlo::doubles
