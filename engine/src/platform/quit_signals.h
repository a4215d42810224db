#pragma once

namespace engine {

// SIGINT and SIGTERM ask the game to quit (and so to save) instead of ending the process at once.
void InstallQuitSignals();
bool QuitSignalled();

}  // namespace engine
