#pragma once
#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace brimlo::testing {

// A program started by a test, with its standard output and error read through pipes.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& argv);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void Signal(int signal) const;
  // Waits for the end, reading all output; returns the exit code, or 128 + the signal number.
  int Wait();
  // Reads standard error until it holds the text (true), or until it ends or the limit passes
  // (false): a test waits for what the program says it has done, not for a guess of how long that
  // takes on a busy machine.
  bool WaitForErr(std::string_view text, std::chrono::milliseconds limit);
  // Reads one line of standard output; false at its end.
  bool ReadLine(std::string& line);
  const std::string& Out() const { return out_; }
  const std::string& Err() const { return err_; }

 private:
  pid_t pid_ = -1;
  int outFd_ = -1;
  int errFd_ = -1;
  std::string out_;
  std::string err_;
  std::string pendingOut_;
  int status_ = -1;
};

struct RunResult {
  int exitCode;
  std::string out;
  std::string err;
};

// Runs a program to its end.
RunResult RunProgram(const std::vector<std::string>& argv);

}  // namespace brimlo::testing
