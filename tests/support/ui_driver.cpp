/*
 * Finds interface objects by path and taps them through the pointer module, running real frames.
 * Press first checks that the button is active and is what hit testing finds at its centre, so a
 * failed check is reported before any input is sent.
 */
#include "support/ui_driver.h"

#include <gtest/gtest.h>

#include "engine/input/pointer_input.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_rect.h"
#include "ui/ui_input.h"

namespace brimlo::testing {
namespace {
constexpr double kFrame = 1.0 / 60.0;
}  // namespace

engine::SceneObject* UiDriver::Find(std::string_view path) const {
  std::size_t slash = path.find('/');
  // Without a slash the whole path is the first name. "Panel/BtnClose" looks up "Panel" here, then
  // "BtnClose" among its children below; a missing name ends the loop with null.
  engine::SceneObject* found = runtime_.FindObject(path.substr(0, slash));
  while (found && slash != std::string_view::npos) {
    path.remove_prefix(slash + 1);
    slash = path.find('/');
    found = found->FindChild(path.substr(0, slash));
  }
  return found;
}

std::string UiDriver::LabelText(std::string_view path) const {
  const engine::SceneObject* object = Find(path);
  const auto* label = object ? object->GetComponent<engine::TextLabel>() : nullptr;
  if (!label) {
    ADD_FAILURE() << "no label at " << path;
    return {};
  }
  return label->Text();
}

engine::Button* UiDriver::FindButton(std::string_view path) const {
  const engine::SceneObject* object = Find(path);
  auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
  if (!button) ADD_FAILURE() << "no button at " << path;
  return button;
}

bool UiDriver::Press(std::string_view path) {
  engine::Button* button = FindButton(path);
  if (!button) return false;
  const auto* rect = button->Object().GetComponent<engine::UiRect>();
  if (!rect || !button->IsActiveAndEnabled()) {
    ADD_FAILURE() << "button " << path << " is not on screen";
    return false;
  }
  const glm::vec2 centre = rect->Rect().Centre();
  // Hit testing returns the button that would receive the tap, so anything else, null included,
  // means this one cannot be reached there.
  if (runtime_.Module<engine::UiInput>().ButtonAt(centre) != button) {
    ADD_FAILURE() << "button " << path << " is covered at its centre";
    return false;
  }
  TapAt(centre);
  return true;
}

void UiDriver::TapAt(glm::vec2 screenPoint) {
  auto& pointer = runtime_.Module<engine::PointerInput>();
  pointer.InjectPress(screenPoint);
  // The press needs a frame of its own, so that the interface sees it before the release.
  runtime_.Frame(kFrame);
  pointer.InjectRelease(screenPoint);
  runtime_.Frame(kFrame);
}

}  // namespace brimlo::testing
