#pragma once

namespace engine {
class Screen;
}

namespace brimlo {

// The banner strip's height in screen pixels: 50 dp, a phone's smart banner, at the screen's
// density, but never more than a tenth of the screen's height (a density the system misreports).
float BannerHeightPixels(const engine::Screen& screen);

}  // namespace brimlo
