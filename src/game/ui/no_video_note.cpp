/*
 * Shows a short text under a control by adding a component to it on demand, which builds the note
 * object once and then switches it on and off. Each showing starts a routine that holds the note,
 * fades it and hides it, and a new showing replaces the routine still running.
 * RewardVideoReadyOrNote is the entry for callers: it either reports a ready video or brings up
 * the note.
 */
#include "game/ui/no_video_note.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_rect.h"
#include "game/ads/ads_controller.h"

namespace brimlo {
namespace {

constexpr glm::vec2 kNoteSize{400, 64};
// Below the control, a little apart from it.
constexpr glm::vec2 kNoteOffset{0, 12};
constexpr float kFontSize = 36;
constexpr engine::Color kBackdrop{0.1f, 0.1f, 0.12f, 0.85f};

engine::UiRect& PlaceBelow(engine::SceneObject& note) {
  auto& rect = note.AddComponent<engine::UiRect>();
  // The anchor is the middle of the control's bottom edge and the pivot the middle of the note's
  // top edge, so the offset is the gap between the two.
  rect.SetAnchors({0.5f, 1}, {0.5f, 1});
  rect.SetPivot({0.5f, 0});
  rect.SetSizeDelta(kNoteSize);
  rect.SetAnchoredPosition(kNoteOffset);
  return rect;
}

// The note: a dark plate with the text, neither catching the pointer.
engine::SceneObject& MakeNote(engine::Runtime& runtime, engine::SceneObject& control) {
  engine::SceneObject& note = runtime.CreateObject("noVideoNote", &control);
  PlaceBelow(note);
  auto& plate = note.AddComponent<engine::Image>();
  plate.sprite = "button";
  plate.color = kBackdrop;
  plate.raycastTarget = false;
  engine::SceneObject& text = runtime.CreateObject("txtNote", &note);
  // The text fills the plate, so its area follows kNoteSize.
  text.AddComponent<engine::UiRect>().Stretch();
  auto& label = text.AddComponent<engine::TextLabel>();
  label.SetText(NoVideoNote::kText);
  label.fontSize = kFontSize;
  return note;
}

}  // namespace

void NoVideoNote::ShowOn(engine::Button& control) {
  engine::SceneObject& object = control.Object();
  // The component is looked up first so that a control pressed many times keeps one note and one
  // routine.
  NoVideoNote* note = object.GetComponent<NoVideoNote>();
  if (!note) note = &object.AddComponent<NoVideoNote>();
  note->Show();
}

// False before the first showing as well, when no note object has been made.
bool NoVideoNote::Showing() const {
  const engine::SceneObject* note = note_.Get();
  return note && note->ActiveSelf();
}

void NoVideoNote::Show() {
  if (!note_) note_ = MakeNote(GetRuntime(), Object()).GetRef();
  note_->SetActive(true);
  // An interrupted or finished fade leaves the alpha low, so it has to be restored before the note
  // is seen again.
  SetAlpha(1);
  // Without this the earlier routine would go on fading and hide the note before the new hold time
  // is over.
  StopRoutine(CFade);
  CFade = StartRoutine(IFade());
}

void NoVideoNote::Hide() {
  if (engine::SceneObject* note = note_.Get()) note->SetActive(false);
}

void NoVideoNote::SetAlpha(float alpha) {
  if (engine::SceneObject* note = note_.Get())
    if (auto* rect = note->GetComponent<engine::UiRect>()) rect->alpha = alpha;
}

void NoVideoNote::OnDisable() {
  // A control hidden with its panel comes back without the note.
  Hide();
}

engine::Routine NoVideoNote::IFade() {
  co_await engine::WaitRealSeconds(kHoldSeconds);
  // Real frame time is added after each wait, so the fade lasts equally long at any frame rate. At
  // 0.1 s of 0.4 s the alpha is 1 - 0.25 = 0.75.
  for (double faded = 0; faded < kFadeSeconds; faded += GetRuntime().Time().realDeltaTime) {
    SetAlpha(static_cast<float>(std::clamp(1 - faded / kFadeSeconds, 0.0, 1.0)));
    co_await engine::NextFrame{};
  }
  // The loop can end with some alpha left, as its last step falls short of kFadeSeconds, so hiding
  // finishes the fade.
  Hide();
}

bool RewardVideoReadyOrNote(engine::Runtime& runtime, engine::Button* control) {
  if (AdsController::Instance(runtime).IsRewardVideoAdsReady()) return true;
  if (control)
    NoVideoNote::ShowOn(*control);
  else
    engine::log::Warning("No rewarded video is ready, and no control to show the note under");
  return false;
}

}  // namespace brimlo
