#pragma once

namespace engine {
class Application;
}

namespace brimlo {

// Registers the game's scenes with the application and opens the splash scene.
void InstallGame(engine::Application& runtime);

}  // namespace brimlo
