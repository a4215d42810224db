#pragma once

namespace engine {
class Runtime;
}

namespace brimlo {

struct PanelCanvases;

// The main menu of the gameplay scene, for a portrait screen of 1080 × 1920 canvas units: the status
// bar with the gold, the next level with its way to the next item pack, the coins-for-video offer,
// the chests, Play, the bottom tab bar with the shop and the settings, the settings panel, the
// review manager, and the canvas the menu's coin bursts fly on. Hands the menu controller its
// references; call it once the panels stand on their canvases.
void BuildMenuScene(engine::Runtime& runtime, const PanelCanvases& canvases);

}  // namespace brimlo
