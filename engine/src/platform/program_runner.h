#pragma once
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct StartedProgram {
  std::optional<pid_t> pid;
  std::string whyNot;  // why it did not start; empty when it started
};

// Starts argv[0] (looked up on PATH unless it holds a slash) with the rest of argv as its arguments,
// as an argument vector and never through a shell, so no argument is ever read as a command. With
// `quiet` the program's output goes nowhere. The caller reaps the child.
StartedProgram StartProgram(const std::vector<std::string>& argv, bool quiet);

enum class ProgramEnd { Succeeded, Failed, NotStarted, TimedOut };

// Runs the program quietly to its end, waiting at most `limit`; a program still running then is
// killed, so that a hung tool never holds up the game.
ProgramEnd RunProgramWithin(const std::vector<std::string>& argv, std::chrono::milliseconds limit);

}  // namespace engine
