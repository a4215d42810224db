/*
 * Holds the current language table, the raw text of language files already read and the list of
 * registered labels, all in one static state. Loading a language parses its stored text into a
 * dictionary, and labels then pull their texts through GetKey. UseAssets resets all of this,
 * registrations included, so it has to run before the labels register. Without assets no file can
 * be read and keys are shown as they are.
 */
#include "game/services/labels/language.h"

#include <algorithm>
#include <vector>

#include <pugixml.hpp>

#include "engine/platform/asset_reader.h"
#include "engine/platform/log.h"
#include "game/services/labels/label_languages.h"

namespace brimlo {
namespace {

// The file text in languageResource is kept apart from the parsed dict, so switching back to a
// language parses again but does not read the file again.
struct LanguageState {
  std::optional<engine::AssetReader> assets;
  pugi::xml_document xmlDocument;
  std::optional<Language::Dictionary> dict;
  std::vector<LabelLanguages*> ListLableLanguage;
  std::map<Languages, std::string> languageResource;
};

std::optional<std::string> ReadLanguageResource(const std::optional<engine::AssetReader>& assets,
                                                Languages lang) {
  if (!assets) return std::nullopt;
  const std::string name = std::string(Language::kFolder) + std::string(LanguageName(lang));
  return assets->Read(name + ".xml", Language::kMaxFileBytes);
}

// The state as at the first use of the table: no table yet, English's file text at hand.
void StartOver(LanguageState& state, std::optional<engine::AssetReader> assets) {
  state.assets = std::move(assets);
  state.xmlDocument.reset();
  state.dict.reset();
  state.ListLableLanguage.clear();
  state.languageResource.clear();
  if (auto text = ReadLanguageResource(state.assets, Languages::en))
    state.languageResource[Languages::en] = std::move(*text);
}

// Built on the first call, so use during static initialisation elsewhere still finds a constructed
// state.
LanguageState& State() {
  static LanguageState state;
  return state;
}

// Collects the text inside an element, markup left out; the walk is not recursive, so no nesting
// depth of a file can exhaust the stack.
struct InnerTextWalker : pugi::xml_tree_walker {
  std::string text;
  // Returning true keeps the walk going. Only text and CDATA nodes add to the result, so "Hi
  // <b>you</b>" gives "Hi you".
  bool for_each(pugi::xml_node& node) override {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
    return true;
  }
};

std::string InnerText(pugi::xml_node node) {
  InnerTextWalker walker;
  node.traverse(walker);
  return std::move(walker.text);
}

}  // namespace

std::string_view LanguageName(Languages lang) {
  switch (lang) {
    case Languages::vn:
      return "vn";
    case Languages::en:
      return "en";
  }
  // Reached only by a value outside the enum, which then falls back to English.
  return "en";
}

std::string TrimWhiteSpace(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\r\v\f";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // Text that is empty or all blanks has no first character to keep and gives an empty string.
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kBlanks);
  return std::string(text.substr(first, last - first + 1));
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty pattern matches at every position, so the loop below might never end.
  if (from.empty()) return text;
  // The search resumes after the inserted text, so a replacement that contains the pattern is not
  // replaced again: "a" to "aa" turns "aba" into "aabaa".
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::optional<Language::Dictionary> Language::ReadXML(const std::string& text) {
  pugi::xml_document& document = State().xmlDocument;
  // parse_ws_pcdata keeps text nodes made only of blanks, which the default drops; without it the
  // space between two inline elements would be lost.
  const pugi::xml_parse_result parsed =
      document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!parsed) {
    engine::log::Warning("A language file is not an XML document ({} at byte {})", parsed.description(),
                         parsed.offset);
    return std::nullopt;
  }
  Dictionary entries;
  // Only direct item children of the root count. A document with none gives an empty dictionary,
  // which is still a success and replaces the current table.
  for (const pugi::xml_node& item : document.document_element().children("item")) {
    const pugi::xml_attribute key = item.attribute("key");
    if (!key) continue;
    std::string value = InnerText(item);
    // The parser has turned every CRLF into a line feed, so a closing line break is one character.
    if (!value.empty() && value.back() == '\n') value.pop_back();
    // A key that appears twice keeps the later value. Both strings are copied, so the entries stay
    // valid when the shared document is parsed anew.
    entries.insert_or_assign(key.value(), std::move(value));
  }
  return entries;
}

void Language::LoadLanguageFile(Languages lang) {
  LanguageState& state = State();
  auto stored = state.languageResource.find(lang);
  if (stored == state.languageResource.end()) {
    std::optional<std::string> text = ReadLanguageResource(state.assets, lang);
    if (!text) {
      engine::log::Warning("No language file for \"{}\"; the labels keep their texts", LanguageName(lang));
      return;
    }
    stored = state.languageResource.emplace(lang, std::move(*text)).first;
  }
  if (auto entries = ReadXML(stored->second))
    state.dict = std::move(*entries);
  else
    engine::log::Warning("The language file for \"{}\" cannot be read; the labels keep their texts",
                         LanguageName(lang));
}

void Language::ChangeLanguage(Languages lang) {
  // After a failed load the labels are still refreshed, from the table that was current before.
  LoadLanguageFile(lang);
  // A label may register or leave while the texts change; the ones present now are served.
  const std::vector<LabelLanguages*> labels = State().ListLableLanguage;
  for (LabelLanguages* label : labels) label->SetText();
}

std::string Language::GetKey(std::string_view key) {
  const std::optional<Dictionary>& dict = State().dict;
  if (!dict) return std::string(key);
  const auto found = dict->find(key);
  if (found == dict->end()) return std::string(key);
  std::string text = ReplaceAll(found->second, "\\n", "\n");
  // The XML parser has already decoded one level of escapes, so this matters for text escaped
  // twice: "&amp;lt;" in the file is stored as "&lt;" and becomes "<" here.
  text = ReplaceAll(std::move(text), "&lt;", "<");
  text = ReplaceAll(std::move(text), "&gt;", ">");
  return TrimWhiteSpace(text);
}

void Language::AddLableLanguage(LabelLanguages& label) {
  std::vector<LabelLanguages*>& labels = State().ListLableLanguage;
  // Registering the same label twice keeps one entry, so a single removal is enough.
  if (std::find(labels.begin(), labels.end(), &label) == labels.end()) labels.push_back(&label);
}

bool Language::RemoveLaleLanguage(LabelLanguages& label) {
  std::vector<LabelLanguages*>& labels = State().ListLableLanguage;
  const auto found = std::find(labels.begin(), labels.end(), &label);
  if (found == labels.end()) return false;
  labels.erase(found);
  return true;
}

const std::optional<Language::Dictionary>& Language::GetLanguageDictionary() {
  return State().dict;
}

void Language::UseAssets(engine::AssetReader assets) {
  StartOver(State(), std::move(assets));
}

}  // namespace brimlo
