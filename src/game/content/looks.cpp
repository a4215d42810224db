/*
 * Registers the item, box, tray and tap hint meshes with the runtime's mesh library and the
 * interface's pictures with its sprite library, so that scenes can name them when they are drawn.
 */
#include "game/content/looks.h"

#include "engine/render/mesh_library.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/runtime.h"
#include "game/content/box_look.h"
#include "game/content/item_meshes.h"
#include "game/content/tap_hint_look.h"
#include "game/content/tray_look.h"
#include "game/content/ui_sprites.h"

namespace brimlo {

void InstallLooks(engine::Runtime& runtime) {
  auto& meshes = runtime.Module<engine::MeshLibrary>();
  RegisterItemMeshes(meshes);
  BoxLook::RegisterMeshes(meshes);
  TrayLook::RegisterMeshes(meshes);
  TapHintLook::RegisterMeshes(meshes);
  RegisterUiSprites(runtime.Module<engine::SpriteLibrary>());
}

}  // namespace brimlo
