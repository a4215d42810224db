#pragma once
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/application.h"
#include "engine/ui/button.h"

namespace brimlo::testing {

// Reads and presses the user interface the way a player does: presses go through the pointer, the
// canvases' hit testing and the buttons' clicks in real frames. Objects are named by a path of
// object names, "Panel/BtnClose", whose first name is looked up among the active objects and the
// rest among the children; a single name finds the first active object of that name.
class UiDriver {
 public:
  explicit UiDriver(engine::Application& runtime) : runtime_(runtime) {}

  engine::SceneObject* Find(std::string_view path) const;
  // The text of the label on that object; an empty text and a test failure when there is none.
  std::string LabelText(std::string_view path) const;
  // The button on that object, or null (and a test failure).
  engine::Button* FindButton(std::string_view path) const;

  // Presses at the centre of the button's rect in one frame and releases there in the next. Fails
  // the test and presses nothing when there is no such active button or something covers it;
  // returns whether it pressed.
  bool Press(std::string_view path);
  // A press in one frame and the release at the same point in the next.
  void TapAt(glm::vec2 screenPoint);

 private:
  engine::Application& runtime_;
};

}  // namespace brimlo::testing
