#include "game/content/gameplay_scene.h"

#include "engine/scene/runtime.h"

namespace brimlo {

void BuildGameplayScene(engine::Runtime& runtime) {
  runtime.CreateObject("Gameplay");
}

}  // namespace brimlo
