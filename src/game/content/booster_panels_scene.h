#pragma once

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace brimlo {

class BuyBoosterPanel;
class SelectBoosterPanel;

// The booster selection before a level, with its Magnet and Timer switches, on the canvas.
SelectBoosterPanel& BuildSelectBoosterPanel(engine::Runtime& runtime, engine::SceneObject& canvas);
// The booster purchase panel on the canvas.
BuyBoosterPanel& BuildBuyBoosterPanel(engine::Runtime& runtime, engine::SceneObject& canvas);
// The Hint and Shuffle buttons along the bottom of the level screen, below the box.
void BuildInPlayBoosterButtons(engine::Runtime& runtime, engine::SceneObject& levelScreen);

}  // namespace brimlo
