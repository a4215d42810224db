#pragma once

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace brimlo {

class ClaimStarPanel;
class FailPanel;
class NewPackPanel;
class NextStagePanel;
class OutOfBoxPanel;
class OutOfTimePanel;
class PausePanel;

// The panels that show when a level ends or pauses, each built hidden on the given canvas.
OutOfBoxPanel& BuildOutOfBoxPanel(engine::Runtime& runtime, engine::SceneObject& canvas);
OutOfTimePanel& BuildOutOfTimePanel(engine::Runtime& runtime, engine::SceneObject& canvas);
FailPanel& BuildFailPanel(engine::Runtime& runtime, engine::SceneObject& canvas);
PausePanel& BuildPausePanel(engine::Runtime& runtime, engine::SceneObject& canvas);
NextStagePanel& BuildNextStagePanel(engine::Runtime& runtime, engine::SceneObject& canvas);
ClaimStarPanel& BuildClaimStarPanel(engine::Runtime& runtime, engine::SceneObject& canvas);
// The new item pack on its own canvas; its items stand in the space of `display`.
NewPackPanel& BuildNewPackPanel(engine::Runtime& runtime, engine::SceneObject& canvas,
                                engine::SceneObject& display);

}  // namespace brimlo
