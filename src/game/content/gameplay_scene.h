#pragma once

namespace engine {
class Runtime;
}

namespace brimlo {

// The scene of play and menus, holding every controller but the start-up ones.
void BuildGameplayScene(engine::Runtime& runtime);

}  // namespace brimlo
