/*
 * Gives the platform's assets to Language, registers a builder for each scene under its name, and
 * only then loads the splash scene by that name.
 */
#include "game/game_setup.h"

#include "engine/platform/platform_services.h"
#include "engine/scene/application.h"
#include "game/content/gameplay_scene.h"
#include "game/content/splash_scene.h"
#include "game/core/scene_names.h"
#include "game/services/labels/language.h"

namespace brimlo {

void InstallGame(engine::Application& runtime) {
  Language::UseAssets(runtime.Platform().Assets());
  runtime.RegisterScene(SceneNames::Splash, BuildSplashScene);
  runtime.RegisterScene(SceneNames::Gameplay, BuildGameplayScene);
  runtime.LoadScene(SceneNames::Splash);
}

}  // namespace brimlo
