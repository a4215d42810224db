#pragma once
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

// The picture at half its width and height (at least 1 pixel), each pixel the mean of the 2 x 2
// it covers (of what there is of them at an odd edge).
Bitmap HalfSize(const Bitmap& picture);

// The picture and its halvings down to 1 x 1: a texture's mip levels from level 0 on.
std::vector<Bitmap> MipChain(Bitmap picture);

}  // namespace engine
