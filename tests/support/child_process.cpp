/*
 * Starts a program with its output and error tied to two pipes and collects what it writes.
 * WaitForErr and ReadLine read while the program runs; Wait drains what is left, collects the exit
 * status and keeps it. The destructor kills a program that nobody waited for, then closes the read
 * ends.
 */
#include "support/child_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

extern char** environ;

namespace brimlo::testing {
namespace {

// Reads what is there; false once the pipe is closed.
bool ReadSome(int fd, std::string& into) {
  char buffer[4096];
  ssize_t n = read(fd, buffer, sizeof buffer);
  if (n > 0) into.append(buffer, static_cast<size_t>(n));
  // An interrupted read counts as still open: nothing is added and the caller tries again.
  return n > 0 || (n < 0 && errno == EINTR);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  std::vector<char*> args;
  // These point into the strings of argv, which stay alive through the spawn. The list must end in
  // a null pointer.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  int rc = posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this process holds a write end, the pipes would never report their end and Wait would
  // hang.
  close(out[1]);
  close(err[1]);
  outFd_ = out[0];
  errFd_ = err[0];
  if (rc != 0) throw std::runtime_error("cannot start " + argv[0]);
}

ChildProcess::~ChildProcess() {
  if (status_ < 0 && pid_ > 0) {
    // Wait follows the kill so that the dead process is collected and doesn't linger as a zombie.
    kill(pid_, SIGKILL);
    Wait();
  }
  if (outFd_ >= 0) close(outFd_);
  if (errFd_ >= 0) close(errFd_);
}

void ChildProcess::Signal(int signal) const {
  kill(pid_, signal);
}

bool ChildProcess::WaitForErr(std::string_view text, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (err_.find(text) == std::string::npos) {
    // Worked out anew on each turn, so many small writes can't stretch the limit.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (errFd_ < 0 || left.count() <= 0) return false;
    pollfd fd = {errFd_, POLLIN, 0};
    const int ready = poll(&fd, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno != EINTR) return false;
    if (ready > 0 && !ReadSome(errFd_, err_)) {
      close(errFd_);
      // Marks the stream as ended, so Wait and the destructor leave it alone.
      errFd_ = -1;
    }
  }
  return true;
}

bool ChildProcess::ReadLine(std::string& line) {
  for (;;) {
    // With "ab\ncd" waiting, line becomes "ab", out_ gains "ab\n" and "cd" stays for the next
    // call. A last piece without a line break is not returned as a line; Wait moves it to out_.
    auto end = pendingOut_.find('\n');
    if (end != std::string::npos) {
      line = pendingOut_.substr(0, end);
      out_ += pendingOut_.substr(0, end + 1);
      pendingOut_.erase(0, end + 1);
      return true;
    }
    if (outFd_ < 0 || !ReadSome(outFd_, pendingOut_)) return false;
  }
}

int ChildProcess::Wait() {
  if (status_ >= 0) return status_;
  out_ += pendingOut_;
  pendingOut_.clear();
  // Both pipes are polled together: a program blocked on a full error pipe would never finish if
  // only its output were read. poll skips an entry whose descriptor is -1.
  bool outOpen = outFd_ >= 0, errOpen = errFd_ >= 0;
  while (outOpen || errOpen) {
    pollfd fds[2] = {{outOpen ? outFd_ : -1, POLLIN, 0}, {errOpen ? errFd_ : -1, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0 && errno != EINTR) break;
    if (outOpen && fds[0].revents) outOpen = ReadSome(outFd_, out_);
    if (errOpen && fds[1].revents) errOpen = ReadSome(errFd_, err_);
  }
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  // A program ended by SIGKILL, signal 9, gives 137.
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return status_;
}

RunResult RunProgram(const std::vector<std::string>& argv) {
  ChildProcess child(argv);
  int code = child.Wait();
  return {code, child.Out(), child.Err()};
}

}  // namespace brimlo::testing
