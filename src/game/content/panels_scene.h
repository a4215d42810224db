#pragma once

namespace engine {
class Canvas;
class Runtime;
}  // namespace engine

namespace brimlo {

class GameplayController;

// The canvases the panels stand on. The main one carries every panel but the new item pack, which
// has a canvas of its own, hidden until a pack shows.
struct PanelCanvases {
  engine::Canvas& mainCanvas;
  engine::Canvas& newPackCanvas;
};

// Builds the booster and level result panels and gives them to the scene's menu controller (made
// here if the scene has none yet), and puts the Hint and Shuffle buttons on the level screen. Call it
// once the level screen is built.
PanelCanvases BuildPanelsScene(engine::Runtime& runtime, GameplayController& gameplay);

}  // namespace brimlo
