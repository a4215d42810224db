#pragma once
#include <string>

#include "engine/render/bitmap.h"
#include "game/content/item_look.h"

namespace brimlo {

// The decal name of a mark: "mark:star", "mark:glyph:A", "mark:animal:fox". Kinds that share a
// mark share the picture.
std::string MarkDecalName(const ItemMark& mark);

// Paints a mark as the renderer's decals take it (see engine::MeshLibrary::PaintDecal): red the
// ink, green the edge around it, blue details in the edge's colour, alpha ink over the details.
// Geometric marks and animals are drawn from shapes; letters and digits are rendered in the font.
engine::Bitmap PaintMark(const ItemMark& mark, int size);

}  // namespace brimlo
