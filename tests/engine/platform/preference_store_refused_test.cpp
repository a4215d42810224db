// The preference store in a folder that refuses writes: what is stored is still read, and every
// write that did not reach the file is known.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/platform/log.h"
#include "engine/platform/preference_store.h"
#include "support/tmpfs_mount.h"

namespace {

using brimlo::testing::TmpfsMount;
using engine::PreferenceStore;
using Keys = std::set<std::string, std::less<>>;

constexpr const char* kRecord = R"({"level":17})";

// One way to make a mounted folder refuse writes. The name becomes part of the test name, and
// refuse returns false when the mount could not be changed.
struct Refusal {
  const char* name;
  bool (*refuse)(TmpfsMount&);
};

const Refusal kRefusals[] = {
    {"ReadOnlyMount", [](TmpfsMount& mount) { return mount.MakeReadOnly(); }},
    {"FullMount",
     [](TmpfsMount& mount) {
       mount.Fill();
       return true;
     }},
};

class RefusingFolderTest : public testing::TestWithParam<Refusal> {};

TEST_P(RefusingFolderTest, TheStoredRecordIsReadAndALostWriteIsKnown) {
  // The mount is kept to 256 KiB, which Fill can use up quickly.
  TmpfsMount mount(256 * 1024);
  BRIMLO_REQUIRE_MOUNT(mount);
  const auto file = mount.path() / "prefs.db";
  // The temporary store is closed at the end of this statement, so the record is on the mount
  // before writes start to be refused.
  ASSERT_TRUE(PreferenceStore::Open(file)->SetString("record", kRecord));
  ASSERT_TRUE(GetParam().refuse(mount)) << mount.Failure();

  engine::log::Capture log;
  auto store = PreferenceStore::Open(file);
  EXPECT_EQ(store->GetAccess(), PreferenceStore::Access::ReadOnly);
  EXPECT_TRUE(log.Contains("[warning] preference store")) << "said at the start";
  EXPECT_TRUE(log.Contains("progress will not be saved"));
  EXPECT_EQ(store->GetString("record", ""), kRecord);

  // Opening read-only loses nothing by itself; a key counts as unsaved only after a write to it
  // has failed.
  EXPECT_TRUE(store->UnsavedKeys().empty());
  EXPECT_FALSE(store->SetString("record", R"({"level":18})"));
  // Deleting is a write too, so it fails and marks its key, even though "other" was never stored.
  EXPECT_FALSE(store->DeleteKey("other"));
  EXPECT_EQ(store->UnsavedKeys(), (Keys{"other", "record"}));
  // The refused value 18 is not kept in memory either: reads still give the stored 17.
  EXPECT_EQ(store->GetString("record", ""), kRecord);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusingFolderTest, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST(RefusingFolder, AReadOnlyFolderWithoutAStoreKeepsPreferencesInMemoryAsUnsaved) {
  TmpfsMount mount;
  BRIMLO_REQUIRE_MOUNT(mount);
  ASSERT_TRUE(mount.MakeReadOnly()) << mount.Failure();
  engine::log::Capture log;
  auto store = PreferenceStore::Open(mount.path() / "prefs.db");
  EXPECT_TRUE(store->InMemory());
  EXPECT_TRUE(log.Contains("progress will not be saved"));
  // In memory the write succeeds and can be read back, unlike on the read-only store, but the key
  // is still reported as unsaved because it reached no file.
  EXPECT_TRUE(store->SetInt("k", 1));
  EXPECT_EQ(store->GetInt("k", 0), 1);
  EXPECT_EQ(store->UnsavedKeys(), Keys{"k"});
}

}  // namespace
