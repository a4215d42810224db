/*
 * Checks that appending keeps earlier content, that writing discards it, and that both report a
 * failure with the operating system's own message.
 */
#include "engine/platform/file_write.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_dir.h"

namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(FileWrite, AppendingAddsAndWritingReplaces) {
  brimlo::testing::TempDir dir;
  const auto file = dir.path() / "events.jsonl";
  std::string error;
  ASSERT_TRUE(engine::AppendToFile(file, "one\n", error)) << error;
  ASSERT_TRUE(engine::AppendToFile(file, "two\n", error)) << error;
  EXPECT_EQ(Read(file), "one\ntwo\n");
  // The new text has 5 bytes against the 8 already there, so a write that did not truncate would
  // leave a visible tail.
  ASSERT_TRUE(engine::WriteFile(file, "three", error)) << error;
  EXPECT_EQ(Read(file), "three");
}

TEST(FileWrite, AFileThatCannotBeMadeGivesTheSystemsReason) {
  brimlo::testing::TempDir dir;
  // Both functions share one signature, so the same failures run through each by pointer.
  for (const auto write : {&engine::AppendToFile, &engine::WriteFile}) {
    std::string error;
    EXPECT_FALSE(write(dir.path() / "missing" / "file", "x", error));
    EXPECT_EQ(error, "No such file or directory");
    EXPECT_FALSE(write(dir.path(), "x", error)) << "a folder is no file";
    EXPECT_EQ(error, "Is a directory");
  }
}

}  // namespace
