#pragma once
#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace engine {

// A line of text shown on the user interface; only its text for now, drawing comes with the window.
class TextLabel : public Component {
 public:
  void SetText(std::string text) { text_ = std::move(text); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace engine
