#pragma once
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

// The picture at half its width and height (at least 1 pixel), each pixel the mean of the 2 x 2
// it covers; a side of 1 pixel stays 1, and an odd side's last pixel is left out.
Bitmap HalfSize(const Bitmap& picture);

// The picture and its halvings down to 1 x 1: a texture's mip levels from level 0 on.
std::vector<Bitmap> MipChain(Bitmap picture);

}  // namespace engine
