/*
 * Turns SIGINT and SIGTERM into a flag to poll; the handler does nothing but an atomic store, and
 * the flag stays set.
 */
#include "platform/quit_signals.h"

#include <atomic>
#include <csignal>

namespace engine {
namespace {
std::atomic<bool> signalled{false};
extern "C" void OnQuitSignal(int) {
  signalled.store(true);
}
}  // namespace

void InstallQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignalled() {
  return signalled.load();
}

}  // namespace engine
