#pragma once
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class Runtime;

// The active canvases in drawing order: by sorting order, then in the order they were made.
std::vector<Canvas*> CanvasesInDrawOrder(const Runtime& runtime);
// The active and enabled graphics of a canvas in drawing order: depth first in hierarchy order,
// an object's own graphics before its children's. Later ones cover earlier ones.
std::vector<Graphic*> GraphicsInDrawOrder(const Canvas& canvas);

}  // namespace engine
