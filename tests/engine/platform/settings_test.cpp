/*
 * Tests settings built in three layers, where an override wins over the file and the file over the
 * declared default. The default also fixes the type of its key, and a value that does not suit it
 * is dropped so that the next lower layer shows through. Each test starts from the four defaults
 * of the fixture, loads a small JSON file or sets an override, then reads the result. The captured
 * log is checked both for what it must name and for the values it must not reveal.
 */
#include "engine/platform/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/platform/log.h"
#include "support/temp_dir.h"

namespace {

using engine::Settings;

class SettingsTest : public testing::Test {
 protected:
  SettingsTest() {
    settings.SetDefault("api_key", "built-in-key");
    settings.SetDefault("fill_rate", 0.9);
    settings.SetDefault("latency_ms", 500);
    settings.SetDefault("offline", false);
  }
  std::filesystem::path WriteFile(const std::string& text) {
    const auto path = dir.path() / "settings.json";
    // The unnamed stream closes at the end of the statement, so the file is complete when its path
    // is returned.
    std::ofstream(path) << text;
    return path;
  }

  brimlo::testing::TempDir dir;
  Settings settings;
  engine::log::Capture log;
};

TEST_F(SettingsTest, OverrideBeatsFileBeatsDefault) {
  EXPECT_TRUE(settings.LoadFile(WriteFile(R"({"api_key":"file-key","latency_ms":20,"fill_rate":1})"), true));
  EXPECT_TRUE(settings.SetOverride("latency_ms", 7));
  // All three layers show here: the file gives api_key, the override 7 beats the file's 20 for
  // latency_ms, and offline keeps its default.
  EXPECT_EQ(settings.GetString("api_key"), "file-key");
  EXPECT_EQ(settings.GetInt("latency_ms"), 7);
  EXPECT_DOUBLE_EQ(settings.GetDouble("fill_rate"), 1.0);  // an integer suits a fractional default
  EXPECT_FALSE(settings.GetBool("offline"));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsTest, WrongTypesAndUnknownKeysKeepTheLowerLayerAndNeverLogValues) {
  // Loading still returns true although four entries are dropped: a number for a string, a
  // fraction for an int, a string for a bool, and an unknown key. The valid fill_rate beside them
  // is applied.
  EXPECT_TRUE(settings.LoadFile(
      WriteFile(R"({"api_key":12345,"latency_ms":2.5,"offline":"yes","fill_rate":0.25,"typo":"secret-a"})"),
      true));
  // The largest 32-bit int is 2147483647, so 3000000000 is refused rather than cut down to fit.
  EXPECT_FALSE(settings.SetOverride("latency_ms", 3000000000LL));  // beyond an int
  EXPECT_FALSE(settings.SetOverride("api_key", nullptr));
  EXPECT_EQ(settings.GetString("api_key"), "built-in-key");
  EXPECT_EQ(settings.GetInt("latency_ms"), 500);
  EXPECT_FALSE(settings.GetBool("offline"));
  EXPECT_DOUBLE_EQ(settings.GetDouble("fill_rate"), 0.25);
  EXPECT_TRUE(log.Contains("'api_key'"));
  EXPECT_TRUE(log.Contains("'latency_ms'"));
  EXPECT_TRUE(log.Contains("'offline'"));
  EXPECT_TRUE(log.Contains("'typo'"));
  // Messages name the key but must leave out the value, since a setting can hold a secret.
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.find("12345"), std::string::npos) << line;
    EXPECT_EQ(line.find("secret-a"), std::string::npos) << line;
  }
}

TEST_F(SettingsTest, AnUnusableFileIsIgnoredWholeWithOneLineNamingItAndWhy) {
  struct Case {
    std::string text;
    const char* why;
  };
  // Two texts are broken JSON and two are valid JSON of the wrong kind. The first has a usable
  // api_key before the break, which must not be applied.
  const Case cases[] = {
      {R"({"api_key":"file-secret",)", "invalid JSON text near byte"},
      {R"(["api_key"])", "it holds a JSON array, not an object of settings"},
      {"42", "it holds a JSON number, not an object of settings"},
      {"", "invalid JSON text near byte 1"},
  };
  for (const Case& c : cases) {
    for (const bool required : {false, true}) {
      // Works on a copy, so nothing from one round can influence the next.
      Settings fresh = settings;
      engine::log::Capture lines;
      const auto path = WriteFile(c.text);
      EXPECT_FALSE(fresh.LoadFile(path, required)) << c.text;
      EXPECT_EQ(fresh.GetString("api_key"), "built-in-key");
      ASSERT_EQ(lines.Lines().size(), 1u) << c.text;
      const std::string line = lines.Lines()[0];
      // The same fault is an error when the file was required and a warning when it was optional.
      EXPECT_EQ(line.rfind(required ? "[error] settings file " : "[warning] settings file ", 0), 0u) << line;
      EXPECT_NE(line.find(path.string()), std::string::npos) << line;
      EXPECT_NE(line.find(c.why), std::string::npos) << line;
      EXPECT_EQ(line.find("file-secret"), std::string::npos) << line;
    }
  }
}

TEST_F(SettingsTest, MissingFileIsAnErrorOnlyWhenAskedFor) {
  // A missing optional file counts as success and logs nothing; only a required one fails.
  EXPECT_TRUE(settings.LoadFile(dir.path() / "absent.json", false));
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_FALSE(settings.LoadFile(dir.path() / "absent.json", true));
  EXPECT_TRUE(log.Contains("[error]"));
  EXPECT_EQ(settings.GetInt("latency_ms"), 500);
}

TEST_F(SettingsTest, UndeclaredOrMistypedReadIsAProgrammerError) {
  // Debug builds stop at the assert; release builds log and give a neutral value.
  EXPECT_DEBUG_DEATH(EXPECT_EQ(settings.GetInt("undeclared"), 0), "never declared");
  // This key is declared, but as an int; reading it as a string is treated like reading an
  // undeclared key.
  EXPECT_DEBUG_DEATH(EXPECT_EQ(settings.GetString("latency_ms"), ""), "never declared");
}

}  // namespace
