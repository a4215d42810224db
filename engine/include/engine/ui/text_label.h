#pragma once
#include <string>
#include <utility>

#include "engine/ui/graphic.h"

namespace engine {

// Where a text sits in its rect.
enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A line of text of the user interface, drawn in `color` at `fontSize` canvas units. Labels do not
// catch the pointer unless made raycast targets, so captions over the box leave taps to the items.
class TextLabel : public Graphic {
 public:
  float fontSize = 48;
  TextAlignment alignment = TextAlignment::MiddleCenter;

  TextLabel() { raycastTarget = false; }

  void SetText(std::string text) { text_ = std::move(text); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace engine
