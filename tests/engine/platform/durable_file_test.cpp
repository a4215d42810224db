/*
 * Exercises replacing a file's whole content in one step, seen from the file system: what the file
 * holds afterwards, which names lie beside it and what error text comes back. The helpers read raw
 * bytes and list a folder, so a temporary left behind by a success or a failure shows up as an
 * extra name.
 */
#include "engine/platform/durable_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

using brimlo::testing::TempDir;
using engine::ReplaceFileDurably;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // Directory iteration has no set order; sorting lets ElementsAre compare the names.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DurableFile, WritesANewFileAndReplacesAnOldOneLeavingNothingBeside) {
  TempDir dir;
  const auto file = dir.path() / "record.dat";
  // Stale text goes in on purpose: a success has to clear it.
  std::string error = "left from before";
  // The length 11 is 5 + 1 + 5; without it the string would end at the zero byte.
  ASSERT_TRUE(ReplaceFileDurably(file, std::string("first\0bytes", 11), error)) << error;
  EXPECT_THAT(error, IsEmpty());
  EXPECT_EQ(ReadBytes(file), std::string("first\0bytes", 11));

  ASSERT_TRUE(ReplaceFileDurably(file, "", error)) << error;
  EXPECT_EQ(ReadBytes(file), "");
  EXPECT_THAT(Names(dir.path()), ElementsAre("record.dat"));
}

TEST(DurableFile, AFailedReplaceKeepsWhatWasThereAndRemovesItsTemporary) {
  TempDir dir;
  // A folder that is not empty cannot be renamed over.
  const auto file = dir.path() / "record.dat";
  std::filesystem::create_directories(file / "inside");
  std::string error;
  EXPECT_FALSE(ReplaceFileDurably(file, "new", error));
  EXPECT_THAT(error, HasSubstr("cannot rename the new content onto"));
  EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
  EXPECT_THAT(Names(dir.path()), ElementsAre("record.dat"));

  // With no parent folder the write already fails at creating a file, before any rename.
  EXPECT_FALSE(ReplaceFileDurably(dir.path() / "missing" / "record.dat", "new", error));
  EXPECT_THAT(error, HasSubstr("cannot create"));
}

TEST(DurableFile, ALinkInThePlaceOfTheFileIsReplacedNotWrittenThrough) {
  TempDir dir;
  const auto outside = dir.path() / "outside.dat";
  std::ofstream(outside) << "keep";
  const auto file = dir.path() / "record.dat";
  std::filesystem::create_symlink(outside, file);
  std::string error;
  ASSERT_TRUE(ReplaceFileDurably(file, "new", error)) << error;
  // symlink_status looks at the entry itself; status would follow a surviving link and report a
  // regular file too.
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
  EXPECT_EQ(ReadBytes(file), "new");
  EXPECT_EQ(ReadBytes(outside), "keep");
}

}  // namespace
