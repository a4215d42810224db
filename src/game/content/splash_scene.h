#pragma once

namespace engine {
class Runtime;
}

namespace brimlo {

// The first scene: the controllers that outlive it, waiting for the player record.
void BuildSplashScene(engine::Runtime& runtime);

}  // namespace brimlo
