#pragma once

namespace engine {
class Runtime;
}

namespace brimlo {

class AdScreens;

// The ad screens on their canvas above every other, kept across scene loads; a second call gives the
// screens already built.
AdScreens& BuildAdScreens(engine::Runtime& runtime);

}  // namespace brimlo
