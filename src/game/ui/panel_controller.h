#pragma once
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/animation_player.h"

namespace brimlo {

// The base of every pop-up panel. Panels opened with OnOpen wait their turn in the menu's queue,
// first in, first out, so that one queued panel shows at a time; OnOpenForce shows a panel at once
// over whatever shows. Closing plays "PanelPopdown" and hides the panel 0.42 s of real time later;
// a queued panel hands the queue on at the start of that, not at its end, and a panel shown again
// within it stays shown. A panel hides itself
// whenever it stops being active, so that hiding a canvas hides its panels for good.
class PanelController : public engine::Component {
 public:
  static constexpr const char* kCloseState = "PanelPopdown";
  static constexpr double kCloseSeconds = 0.42;

  // The animation player on the panel's own object, taken when the panel first becomes active.
  engine::Ref<engine::AnimationPlayer> anim;
  // Whether the panel was last shown with OnOpenForce.
  bool force = false;
  // The panel to open again when this one closes; set by every OnOpen and never cleared.
  engine::Ref<PanelController> reOpenPanel;

  // Queues this panel.
  void OnOpen() { OnOpen(nullptr); }
  // Queues this panel; `reOpen`, if given, is closed now and queued again when this one closes.
  void OnOpen(PanelController* reOpen);
  // Shows this panel at once, outside the queue.
  void OnOpenForce();
  // Shows the panel's object. Overrides fill the panel after calling this.
  virtual void Init();
  // Starts closing a visible panel; does nothing for a hidden one or one that closes already.
  // Overrides call this first.
  virtual void OnClose();
  // The closing sequence: the animation, the wait, hiding. OnClose hands the queue on beside it.
  engine::Routine IOnClose();

 protected:
  // Subclasses that wake call this first.
  void Awake() override;
  void OnDisable() override;

 private:
  // Whether closing this panel hands the queue on: a queued panel, or a forced one that holds the
  // queue's current place.
  bool HandsQueueOn() const;
  // Opens the panel to reopen, lets go of the queue's current place and shows the next panel.
  void ReleaseQueue();

  // The closing sequence while it runs; a panel shown again meanwhile stops it.
  engine::RoutineHandle CClose;
};

}  // namespace brimlo
