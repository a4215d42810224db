/*
 * Applies one small change to a wired UI piece, or does nothing when the reference yields no
 * object. Each public function passes its step, a name for the kind of piece and the caller's site
 * to IfWired, which runs the step or reports the gap. Only the reporting differs between debug and
 * NDEBUG builds; the step itself is the same.
 */
#include "game/ui/ui_refs.h"

#include <mutex>
#include <set>
#include <string_view>
#include <utility>

#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "game/ui/panel_controller.h"

namespace brimlo {
namespace {

// `entry` tells apart the references of one list; a single reference passes -1.
void ReportUnwired([[maybe_unused]] std::string_view step, [[maybe_unused]] std::string_view piece,
                   [[maybe_unused]] const CallSite& where, [[maybe_unused]] int entry) {
#ifndef NDEBUG
  // Shared by all calls for the life of the program, which is what limits a site to one warning.
  static std::mutex mutex;
  static std::set<std::string> reported;
  // The key is file and line, plus the entry for lists, such as "a.cpp:12 (entry 2 of the list)".
  // The step is not part of it, so two steps written on one line share a single warning.
  std::string site = fmt::format("{}:{}", where.file, where.line);
  if (entry >= 0) site += fmt::format(" (entry {} of the list)", entry);
  {
    // The lock covers only the set; the warning is logged after it is released.
    std::lock_guard lock(mutex);
    if (!reported.insert(site).second) return;
  }
  engine::log::Warning("UNWIRED UI REFERENCE: {} found no {} at {} in {}; nothing was done", step, piece,
                       site, where.function);
#endif
}

template <class T, class Apply>
void IfWired(const engine::Ref<T>& ref, std::string_view step, std::string_view piece, const CallSite& where,
             Apply&& apply, int entry = -1) {
  if (T* target = ref.Get())
    apply(*target);
  else
    ReportUnwired(step, piece, where, entry);
}

void ShowEntry(const engine::Ref<engine::SceneObject>& object, bool shown, const CallSite& where, int entry) {
  IfWired(
      object, shown ? "Show" : "Hide", "object", where,
      [shown](engine::SceneObject& o) { o.SetActive(shown); }, entry);
}

}  // namespace

void Show(const engine::Ref<engine::SceneObject>& object, bool shown, CallSite where) {
  ShowEntry(object, shown, where, -1);
}

void ShowAll(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool shown, CallSite where) {
  for (std::size_t i = 0; i < objects.size(); ++i) ShowEntry(objects[i], shown, where, static_cast<int>(i));
}

void SetText(const engine::Ref<engine::TextLabel>& label, std::string text, CallSite where) {
  // The capture by reference holds because IfWired runs the step before it returns, and at most
  // once, so the text is moved only once.
  IfWired(label, "SetText", "text label", where,
          [&text](engine::TextLabel& l) { l.SetText(std::move(text)); });
}

void SetPressable(const engine::Ref<engine::Button>& button, bool pressable, CallSite where) {
  IfWired(button, "SetPressable", "button", where,
          [pressable](engine::Button& b) { b.interactable = pressable; });
}

void Open(const engine::Ref<PanelController>& panel, CallSite where) {
  IfWired(panel, "Open", "panel", where, [](PanelController& p) { p.OnOpen(); });
}

void Close(const engine::Ref<PanelController>& panel, CallSite where) {
  IfWired(panel, "Close", "panel", where, [](PanelController& p) { p.OnClose(); });
}

}  // namespace brimlo
