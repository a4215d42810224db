#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class TextLabel;
}

namespace brimlo {

// Gives the text label on its object the language table's text for KEY (see Language). The layouts
// write the display text as the key, which shows as it is while no language is loaded.
class LabelLanguages : public engine::Component {
 public:
  // The line separator of the platform, put where a text holds the two characters "\n".
  static constexpr const char* kLineSeparator = "\n";

  std::string KEY;
  // The text label on the same object, found when the component is created.
  engine::Ref<engine::TextLabel> current_label;

  virtual void SetText();

 protected:
  void Awake() override;
  void Start() override { SetText(); }
  void OnDestroy() override;
};

}  // namespace brimlo
