#pragma once

namespace engine {
class Runtime;
}

namespace brimlo {

// Gives the renderer everything the game's scenes name: the item meshes and their marks, the box
// and the tray, and the user interface's icons. Only a run with a window needs it; nothing is
// painted or built until it is first drawn.
void InstallLooks(engine::Runtime& runtime);

}  // namespace brimlo
