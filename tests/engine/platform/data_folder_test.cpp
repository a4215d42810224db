/*
 * Checks how the data folder is chosen from an explicit path, XDG_DATA_HOME and HOME, that it is
 * created, and that a failure comes with a usable reason. The tests change the real environment of
 * the process through ScopedEnv, which restores it at the end of its scope, and they keep their
 * paths below a temporary folder.
 */
#include "platform/data_folder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace {

using engine::ResolveDataFolder;

// Sets or unsets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // Copies the old value, because the pointer from getenv may not survive the setenv that follows.
  // An empty saved_ means the variable was unset, and the destructor then unsets it again instead
  // of leaving an empty string.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) saved_ = old;
    Set(value);
  }
  ~ScopedEnv() { Set(saved_ ? saved_->c_str() : nullptr); }
  // A copy would restore the variable a second time, possibly in the middle of another scope.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Set(const char* value) {
    if (value) {
      setenv(name_, value, 1);
    } else {
      unsetenv(name_);
    }
  }

  // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
  const char* name_;
  std::optional<std::string> saved_;
};

class DataFolderTest : public testing::Test {
 protected:
  brimlo::testing::TempDir dir;
  // Neither this folder nor home is created here, so the code under test has to make the whole
  // path.
  std::string data = (dir.path() / "data").string();
  std::string home = (dir.path() / "home").string();
};

TEST_F(DataFolderTest, ChoosesOverrideThenXdgThenHomeAndCreatesIt) {
  struct Case {
    std::optional<std::filesystem::path> override;
    const char* xdg;
    std::filesystem::path expected;
  };
  // An override is used as given, even with XDG_DATA_HOME set, while the other choices get a
  // "brimlo" folder below them. An empty or relative XDG_DATA_HOME counts as unset and falls
  // through to HOME.
  const Case cases[] = {
      {dir.path() / "given" / "deep", data.c_str(), dir.path() / "given" / "deep"},
      {std::nullopt, data.c_str(), dir.path() / "data" / "brimlo"},
      {std::nullopt, "", dir.path() / "home" / ".local" / "share" / "brimlo"},
      {std::nullopt, "relative/path", dir.path() / "home" / ".local" / "share" / "brimlo"},
      {std::nullopt, nullptr, dir.path() / "home" / ".local" / "share" / "brimlo"},
  };
  ScopedEnv homeEnv("HOME", home.c_str());
  for (const Case& c : cases) {
    ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdg);
    const auto result = ResolveDataFolder(c.override);
    ASSERT_TRUE(result.path) << result.error;
    EXPECT_EQ(*result.path, c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    EXPECT_TRUE(result.error.empty());
  }
}

// The phones' folder comes from SDL; on this desktop SDL follows the same XDG rules, so it lands
// where the desktop's own choice does.
TEST_F(DataFolderTest, TheAppsPrivateFolderIsMadeWhereTheDesktopChoiceIs) {
  ScopedEnv homeEnv("HOME", home.c_str());
  for (const char* xdg : {data.c_str(), static_cast<const char*>(nullptr)}) {
    ScopedEnv xdgEnv("XDG_DATA_HOME", xdg);
    const auto folder = engine::AppPrivateFolder();
    ASSERT_TRUE(folder);
    EXPECT_EQ(*folder, ResolveDataFolder(std::nullopt).path);
    EXPECT_TRUE(std::filesystem::is_directory(*folder));
  }
}

TEST_F(DataFolderTest, RelativeOverrideBecomesAbsolute) {
  const auto result = ResolveDataFolder(std::filesystem::path("."));
  ASSERT_TRUE(result.path);
  EXPECT_TRUE(result.path->is_absolute());
}

TEST_F(DataFolderTest, FailsWithAReasonWhenNoFolderCanBeHad) {
  ScopedEnv xdgEnv("XDG_DATA_HOME", nullptr);
  {
    ScopedEnv homeEnv("HOME", nullptr);
    const auto result = ResolveDataFolder(std::nullopt);
    EXPECT_FALSE(result.path);
    // With nothing to go by, the error has to name the option that helps.
    EXPECT_NE(result.error.find("--data-dir"), std::string::npos);
  }
  const auto file = dir.path() / "a-file";
  std::ofstream(file) << "x";
  // A plain file can neither serve as the folder nor have one created below it, and the error has
  // to name the path that was asked for.
  for (const auto& blocked : {file, file / "below"}) {
    const auto result = ResolveDataFolder(blocked);
    EXPECT_FALSE(result.path);
    EXPECT_NE(result.error.find(blocked.string()), std::string::npos) << result.error;
  }
}

}  // namespace
