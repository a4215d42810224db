#pragma once

namespace engine {
class Runtime;
}

namespace brimlo {

// The height in screen pixels of the banner strip at the bottom of the screen while it shows, else
// 0: the level's layout keeps it free.
float BannerStripPixels(const engine::Runtime& runtime);

}  // namespace brimlo
