#pragma once

namespace engine {
class Runtime;
}

namespace brimlo {

// Registers the game's scenes with the runtime and opens the splash scene.
void InstallGame(engine::Runtime& runtime);

}  // namespace brimlo
