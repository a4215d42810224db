#include "game/content/splash_scene.h"

#include "engine/scene/runtime.h"
#include "game/core/data_controller.h"

namespace brimlo {

void BuildSplashScene(engine::Runtime& runtime) {
  runtime.CreateObject("DataController").AddComponent<DataController>();
}

}  // namespace brimlo
