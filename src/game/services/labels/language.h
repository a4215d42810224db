#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/asset_reader.h"

namespace brimlo {

class LabelLanguages;

enum class Languages { vn = 0, en = 1 };

// The member's name, which names its language file: "vn", "en".
std::string_view LanguageName(Languages lang);

// The language table and the registry of the labels that take their text from it. A language file
// is "Languages/" and the language's name, stored as an XML file ("Languages/en.xml") among the
// files shipped with the game; each <item key="..."> child of its root element gives one entry.
// The files are read through the assets the game is given (UseAssets); without them there are none.
// Until a language is loaded there is no table and every label shows its key. Game thread only.
class Language {
 public:
  using Dictionary = std::map<std::string, std::string, std::less<>>;

  static constexpr const char* kFolder = "Languages/";
  static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

  // Makes the language's table the current one, reading its file the first time. A file that is
  // missing or cannot be read is logged and leaves the current table as it was.
  static void LoadLanguageFile(Languages lang);
  // The entries of one language file; nothing (logged) for text that is not an XML document.
  static std::optional<Dictionary> ReadXML(const std::string& text);
  // Loads the language and gives every registered label its text again, in registration order.
  static void ChangeLanguage(Languages lang);
  // The current table's text for the key, with "\n" sequences as line breaks and "&lt;" and "&gt;"
  // as angle brackets, trimmed; the key itself when there is no table or no such entry.
  static std::string GetKey(std::string_view key);
  static void AddLableLanguage(LabelLanguages& label);
  // False when the label was not registered.
  static bool RemoveLaleLanguage(LabelLanguages& label);
  static const std::optional<Dictionary>& GetLanguageDictionary();

  // Starts over as at first use, reading the language files from `assets`: the platform's shipped
  // files when the game is installed, or a test's own.
  static void UseAssets(engine::AssetReader assets);
};

// Trims blanks, tabs and line breaks from both ends.
std::string TrimWhiteSpace(std::string_view text);
// Every occurrence of `from` in `text` replaced by `to`, left to right.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace brimlo
