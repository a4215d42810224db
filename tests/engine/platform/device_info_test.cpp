/*
 * Checks that the device identifier is 32 lowercase hex digits, survives reopening the preference
 * store, differs between stores and is replaced when the stored value is malformed. Each test
 * keeps its preferences in a temporary folder of its own.
 */
#include "engine/platform/device_info.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "engine/platform/preference_store.h"
#include "support/temp_dir.h"

namespace {

using engine::PreferenceStore;

std::string MachineId() {
  std::ifstream in("/etc/machine-id");
  std::string id;
  std::getline(in, id);
  return id;
}

TEST(DeviceIdentifier, IsDrawnOnceKeptInThePreferencesAndNotTheMachineId) {
  brimlo::testing::TempDir dir;
  const auto file = dir.path() / "prefs.db";
  std::string first;
  {
    // The inner scope ends this handle before the file is opened again, so the later match has to
    // come through the file.
    auto prefs = PreferenceStore::Open(file);
    first = engine::device::UniqueIdentifier(*prefs);
    EXPECT_EQ(engine::device::UniqueIdentifier(*prefs), first);
  }
  EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}"))) << first;
  EXPECT_NE(first, MachineId());
  auto reopened = PreferenceStore::Open(file);
  EXPECT_EQ(engine::device::UniqueIdentifier(*reopened), first);

  brimlo::testing::TempDir other;
  EXPECT_NE(engine::device::UniqueIdentifier(*PreferenceStore::Open(other.path() / "prefs.db")), first);
}

TEST(DeviceIdentifier, AMalformedStoredValueIsReplaced) {
  brimlo::testing::TempDir dir;
  auto prefs = PreferenceStore::Open(dir.path() / "prefs.db");
  // The third value has the right length, 32 characters, but ends in X, so checking the length
  // alone would accept it.
  for (const char* stored : {"", "ABCDEF", "0123456789abcdef0123456789abcdeX", "$(rm -rf ~)"}) {
    ASSERT_TRUE(prefs->SetString(engine::device::kDeviceIdKey, stored));
    const std::string id = engine::device::UniqueIdentifier(*prefs);
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << stored;
    EXPECT_EQ(prefs->GetString(engine::device::kDeviceIdKey, ""), id);
  }
}

}  // namespace
