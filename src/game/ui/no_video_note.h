#pragma once
#include "engine/routine/routine.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace brimlo {

// The short note "No video right now" under a control that offers a rewarded video, for a press
// while no video is ready: it shows at once and fades out after about 1.5 s of real time, so it
// also goes while the time scale is 0. It sits on the control's object, made there on first use
// together with the note itself, and goes with the control when the control is hidden.
class NoVideoNote : public engine::Component {
 public:
  static constexpr const char* kText = "No video right now";
  static constexpr double kHoldSeconds = 1.1;
  static constexpr double kFadeSeconds = 0.4;

  // Shows the note under that control, afresh when it already shows.
  static void ShowOn(engine::Button& control);
  bool Showing() const;

 protected:
  void OnDisable() override;

 private:
  void Show();
  void Hide();
  void SetAlpha(float alpha);
  engine::Routine IFade();

  engine::Ref<engine::SceneObject> note_;
  engine::RoutineHandle CFade;
};

// Whether the runtime's ads can show a rewarded video now; when none can, the note shows under `control`
// (when there is one) and the press that asked should change nothing else.
bool RewardVideoReadyOrNote(engine::Runtime& runtime, engine::Button* control);

}  // namespace brimlo
