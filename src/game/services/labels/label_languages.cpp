/*
 * Ties a text label to the language table: it registers when created, fills its text at start and
 * on each language change, and unregisters when destroyed.
 */
#include "game/services/labels/label_languages.h"

#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text_label.h"
#include "game/services/labels/language.h"

namespace brimlo {

void LabelLanguages::Awake() {
  current_label = engine::RefTo(Object().GetComponent<engine::TextLabel>());
  Language::AddLableLanguage(*this);
}

void LabelLanguages::OnDestroy() {
  Language::RemoveLaleLanguage(*this);
}

void LabelLanguages::SetText() {
  engine::TextLabel* label = current_label.Get();
  if (!label) {
    engine::log::Error("Null {}", Object().Name());
    return;
  }
  // GetKey returns a missing key untouched, so line breaks and trimming are applied here too.
  label->SetText(TrimWhiteSpace(ReplaceAll(Language::GetKey(KEY), "\\n", kLineSeparator)));
}

}  // namespace brimlo
