#pragma once
#include "engine/render/mesh_data.h"
#include "game/content/item_look.h"

namespace engine {
class MeshLibrary;
}

namespace brimlo {

// The mesh of an item shape, the size of its collider, with decal projectors on the faces a player
// sees: whichever way an item lands, its mark shows.
engine::MeshData MakeItemMesh(ItemShape shape);
// A plainer mesh of the same outline that casts the item's shadow.
engine::MeshData MakeItemShadowCaster(ItemShape shape);

// Registers every catalogue kind, tutorial kinds included, under the name its MeshRenderer uses
// (ItemTemplates::MeshName), with its mark as the decal; and the marks' decals.
void RegisterItemMeshes(engine::MeshLibrary& library);

}  // namespace brimlo
