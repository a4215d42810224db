/*
 * Checks how label texts are looked up, loaded from XML language files and changed while labels
 * are showing. Language is used through static calls, so its asset source, table and list of
 * labels are shared by all tests in the process; the fixture struct points it at a temporary
 * folder and hands the shipped assets back at the end. A test writes its files first, then loads
 * or changes the language, then reads the table or the text a label shows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/asset_reader.h"
#include "engine/platform/log.h"
#include "engine/ui/text_label.h"
#include "game/services/labels/label_languages.h"
#include "game/services/labels/language.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace brimlo {
namespace {

// Language files of the test's own in a folder laid out as the installed one.
struct LanguageFiles {
  // Declared before the game fixture so that it is destroyed after it: the folder outlasts the
  // runtime and its labels.
  testing::TempDir dir;
  testing::GameFixture f;

  LanguageFiles() {
    // An output stream creates no folders; without this one, Write would fail without a word.
    std::filesystem::create_directories(dir.path() / "Languages");
    Language::UseAssets(engine::AssetReader::FromFolder(dir.path()));
  }
  // Without this, later tests in the process would go on reading from a folder that is gone. It
  // runs before the members are destroyed.
  ~LanguageFiles() { Language::UseAssets(engine::AssetReader::Shipped()); }
  void Write(const char* lang, const std::string& text) const {
    // Binary mode keeps the line ends exactly as a test spells them on every platform. The
    // temporary stream closes at the end of the statement, so the file is complete before anything
    // loads it.
    std::ofstream(dir.path() / "Languages" / (std::string(lang) + ".xml"), std::ios::binary) << text;
  }
  // Gives the object a text label to write to and sets the key before the frame runs; after that
  // frame the text can be read.
  LabelLanguages& Label(const std::string& key) {
    engine::SceneObject& object = f.runtime->CreateObject("Label " + key);
    object.AddComponent<engine::TextLabel>();
    auto& label = object.AddComponent<LabelLanguages>();
    label.KEY = key;
    f.Frames(1);
    return label;
  }
  static std::string Shown(const LabelLanguages& label) { return label.current_label->Text(); }
};

TEST(Labels, WithoutALanguageALabelShowsItsKeyWithLineBreaksAndTrimmed) {
  LanguageFiles files;
  EXPECT_FALSE(Language::GetLanguageDictionary().has_value());
  // The key holds a backslash and an n, two characters, which the label turns into one real line
  // break.
  EXPECT_EQ(LanguageFiles::Shown(files.Label("FREE\\nCOIN")), "FREE\nCOIN");
  EXPECT_EQ(LanguageFiles::Shown(files.Label("  PLAY \t")), "PLAY");
  EXPECT_EQ(Language::GetKey("&lt;b&gt;"), "&lt;b&gt;") << "a key is shown as it is";
}

TEST(Labels, TheInstalledLanguageFilesGiveTheLabelsTheirTexts) {
  LanguageFiles files;
  Language::UseAssets(files.f.platform->Assets());
  LabelLanguages& play = files.Label("PLAY");
  LabelLanguages& unknown = files.Label("NOT IN THE TABLE");
  // Both labels exist already and no frame runs before the checks, so the change has to reach them
  // within this call.
  Language::ChangeLanguage(Languages::vn);
  EXPECT_EQ(LanguageFiles::Shown(play), "CHƠI");
  EXPECT_EQ(LanguageFiles::Shown(unknown), "NOT IN THE TABLE") << "a missing key shows itself";
  Language::ChangeLanguage(Languages::en);
  EXPECT_EQ(LanguageFiles::Shown(play), "PLAY");
}

TEST(Labels, TheFileFormat) {
  LanguageFiles files;
  files.Write("en",
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<root>\r\n"
              "  <item key=\"angles\">&amp;lt;b&amp;gt;bold&amp;lt;/b&amp;gt;</item>\r\n"
              "  <item key=\"lines\">one\\ntwo</item>\r\n"
              "  <item key=\"crlf\">ends with a line\r\n</item>\r\n"
              "  <item key=\"lf\">ends too\n</item>\r\n"
              "  <item key=\"twice\">first</item>\r\n"
              "  <item key=\"twice\">second</item>\r\n"
              "  <note key=\"other\">ignored</note>\r\n"
              "  <item>no key</item>\r\n"
              "  <item key=\"mixed\">a <b>b</b> <![CDATA[c]]></item>\r\n"
              "</root>\r\n");
  Language::LoadLanguageFile(Languages::en);
  ASSERT_TRUE(Language::GetLanguageDictionary().has_value());
  const auto& dict = *Language::GetLanguageDictionary();
  // The six are angles, lines, crlf, lf, twice and mixed: a repeated key counts once, and neither
  // the note nor the item without a key adds an entry.
  EXPECT_EQ(dict.size(), 6u);
  EXPECT_FALSE(dict.contains("other"));
  EXPECT_EQ(dict.at("crlf"), "ends with a line");
  EXPECT_EQ(dict.at("lf"), "ends too") << "only the line break goes, not a letter of the text";
  // Decoded twice: the XML parser turns &amp;lt; into &lt;, and a second pass turns that into an
  // angle bracket.
  EXPECT_EQ(Language::GetKey("angles"), "<b>bold</b>");
  EXPECT_EQ(Language::GetKey("lines"), "one\ntwo");
  // The later entry of a repeated key wins.
  EXPECT_EQ(Language::GetKey("twice"), "second");
  // Text inside nested elements and CDATA is joined in document order: "a ", "b", " " and "c".
  EXPECT_EQ(Language::GetKey("mixed"), "a b c");
}

TEST(Labels, AMissingOrDamagedFileIsLoggedAndTheTextsStay) {
  LanguageFiles files;
  files.Write("en", "<?xml version=\"1.0\"?><root><item key=\"PLAY\">Go</item></root>");
  // The item is never closed, so the end tag of the root does not match and the whole file is
  // refused.
  files.Write("vn", "<?xml version=\"1.0\"?><root><item key=\"PLAY\">broken</root>");
  Language::UseAssets(engine::AssetReader::FromFolder(files.dir.path()));
  LabelLanguages& play = files.Label("PLAY");
  engine::log::Capture log;
  Language::ChangeLanguage(Languages::vn);
  EXPECT_TRUE(log.Contains("not an XML document"));
  EXPECT_EQ(LanguageFiles::Shown(play), "PLAY") << "no table yet: the built-in text";
  Language::ChangeLanguage(Languages::en);
  EXPECT_EQ(LanguageFiles::Shown(play), "Go");
  // Now the file is absent rather than malformed; the label still keeps the text it got from en.
  std::filesystem::remove(files.dir.path() / "Languages" / "vn.xml");
  Language::ChangeLanguage(Languages::vn);
  EXPECT_EQ(LanguageFiles::Shown(play), "Go") << "a damaged file is never taken";

  // No files at all: each language is logged, and labels show their keys.
  Language::UseAssets(engine::AssetReader::FromFolder(files.dir.path() / "nowhere"));
  // Changing the asset source has dropped the en table, otherwise this label would end up showing
  // "Go".
  LabelLanguages& again = files.Label("PLAY");
  engine::log::Capture missing;
  Language::ChangeLanguage(Languages::en);
  EXPECT_TRUE(missing.Contains("No language file for \"en\""));
  EXPECT_EQ(LanguageFiles::Shown(again), "PLAY");
}

TEST(Labels, AnOversizedFileIsRefused) {
  LanguageFiles files;
  // The padding alone reaches the limit and the tags put the file 34 bytes over it. The XML is
  // well formed, so size is the one reason to refuse it.
  files.Write("vn", "<?xml version=\"1.0\"?><root>" + std::string(Language::kMaxFileBytes, ' ') + "</root>");
  engine::log::Capture log;
  Language::LoadLanguageFile(Languages::vn);
  EXPECT_TRUE(log.Contains("more than"));
  EXPECT_FALSE(Language::GetLanguageDictionary().has_value());
}

TEST(Labels, LabelsRegisterWhileTheyLive) {
  LanguageFiles files;
  LabelLanguages& label = files.Label("PLAY");
  files.f.runtime->Destroy(label.Object());
  files.f.Frames(1);
  // A destroyed label left behind would be written to here.
  Language::ChangeLanguage(Languages::en);
  LabelLanguages& other = files.Label("OTHER");
  // The result tells whether the label was still registered, so the same call gives true and then
  // false.
  EXPECT_TRUE(Language::RemoveLaleLanguage(other));
  EXPECT_FALSE(Language::RemoveLaleLanguage(other)) << "removed once";

  engine::log::Capture log;
  engine::SceneObject& bare = files.f.runtime->CreateObject("Bare");
  // This object has no text label to write to; the log line names the object so that it can be
  // found.
  bare.AddComponent<LabelLanguages>().KEY = "x";
  files.f.Frames(1);
  EXPECT_TRUE(log.Contains("Null Bare"));
}

}  // namespace
}  // namespace brimlo
