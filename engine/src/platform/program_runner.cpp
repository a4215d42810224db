/*
 * Starts child programs and, where the caller wants the outcome, polls them against a deadline.
 * RunProgramWithin builds on StartProgram and collects the child's exit status itself, whereas a
 * direct caller of StartProgram receives a pid and takes over that duty.
 */
#include "platform/program_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

extern char** environ;

namespace engine {
namespace {

// Releases the spawn attributes however the start ends.
struct FileActions {
  posix_spawn_file_actions_t actions{};
  FileActions() { posix_spawn_file_actions_init(&actions); }
  ~FileActions() { posix_spawn_file_actions_destroy(&actions); }
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;
};

}  // namespace

StartedProgram StartProgram(const std::vector<std::string>& argv, bool quiet) {
  if (argv.empty()) return {std::nullopt, "no program given"};
  // posix_spawnp takes mutable char pointers, so these point into copies, which must stay unmoved
  // until the call returns.
  std::vector<std::string> copies = argv;
  std::vector<char*> pointers;
  for (std::string& arg : copies) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  FileActions files;
  if (quiet) {
    posix_spawn_file_actions_addopen(&files.actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files.actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = 0;
  const int error =
      posix_spawnp(&pid, copies.front().c_str(), &files.actions, nullptr, pointers.data(), environ);
  if (error != 0) return {std::nullopt, std::strerror(error)};
  return {pid, {}};
}

ProgramEnd RunProgramWithin(const std::vector<std::string>& argv, std::chrono::milliseconds limit) {
  const StartedProgram started = StartProgram(argv, true);
  if (!started.pid) return ProgramEnd::NotStarted;
  const pid_t pid = *started.pid;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (true) {
    // WNOHANG gives 0 while the child still runs, which falls through to the deadline check.
    // Polling comes first, so even a zero limit looks at the child once.
    const pid_t ended = waitpid(pid, &status, WNOHANG);
    if (ended == pid)
      return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ProgramEnd::Succeeded : ProgramEnd::Failed;
    if (ended < 0) return ProgramEnd::Failed;
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  kill(pid, SIGKILL);
  // SIGKILL cannot be caught, so a blocking wait is enough here; without it the killed child would
  // stay a zombie.
  waitpid(pid, &status, 0);
  return ProgramEnd::TimedOut;
}

}  // namespace engine
