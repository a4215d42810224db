/*
 * Tests the SQLite-backed preference store on real files in a temporary folder: typed values,
 * limits, copying, damaged files and locking. Most tests write through one store, close it and
 * open another on the same path, so that the checks see what reached the disk. Where the store
 * itself would not produce a state, RunSql or raw byte writes prepare the file before it is
 * opened. The fixture captures the log throughout, because refusals and recoveries have to be
 * reported as well as handled.
 */
#include "engine/platform/preference_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "support/prefs_sql.h"
#include "support/temp_dir.h"

namespace {

using brimlo::testing::RunSql;
using brimlo::testing::SameStoredValue;
using engine::PreferenceStore;
using engine::PrefType;
namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  // The unnamed stream is closed at the end of the statement, so the bytes are in the file when
  // the function returns.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A closed store file of a few dozen pages.
void MakeFullStore(const fs::path& file) {
  // The store closes when this function returns, which lets the callers cut or overwrite the file
  // afterwards.
  auto store = PreferenceStore::Open(file);
  for (int i = 0; i < 300; ++i)
    ASSERT_TRUE(store->SetString("key" + std::to_string(i), std::string(400, 'v')));
}

class PreferenceStoreTest : public testing::Test {
 protected:
  std::unique_ptr<PreferenceStore> Open() { return PreferenceStore::Open(file); }

  // The renamed copies of damaged stores in the folder (main files only).
  std::vector<fs::path> DamagedCopies() const {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      const std::string name = entry.path().filename().string();
      // A damaged store may be moved together with its -wal and -shm files; leaving those out
      // makes the count equal the number of damaged stores.
      if (name.find(".damaged-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm")) {
        copies.push_back(entry.path());
      }
    }
    return copies;
  }

  // The folder must be declared before file, whose initializer uses its path.
  brimlo::testing::TempDir dir;
  fs::path file = dir.path() / "prefs.db";
  // Captures from before the first Open, so messages from opening are seen too.
  engine::log::Capture log;
};

TEST_F(PreferenceStoreTest, EachTypeRoundTripsAndPersists) {
  const std::vector<int32_t> ints = {0, -1, std::numeric_limits<int32_t>::min(),
                                     std::numeric_limits<int32_t>::max()};
  // Covers values that a conversion through text or a narrower format could change: a negative
  // zero, infinity, the smallest denormal and a number close to the largest float.
  const std::vector<float> floats = {0.1f, -0.0f, std::numeric_limits<float>::infinity(),
                                     std::numeric_limits<float>::denorm_min(), 3.4e38f};
  // The explicit length 10 keeps the NUL and the six letters after it; without it the string would
  // end at "nul". The last entry has exactly the largest size allowed.
  const std::vector<std::string> strings = {"", "Zoë ✓", std::string("nul\0inside", 10),
                                            "x'); DROP TABLE prefs; --",
                                            std::string(PreferenceStore::kMaxValueBytes, 's')};
  {
    // This scope closes the store, so the reads further down come from a newly opened one.
    auto store = Open();
    for (size_t i = 0; i < ints.size(); ++i) ASSERT_TRUE(store->SetInt("i" + std::to_string(i), ints[i]));
    for (size_t i = 0; i < floats.size(); ++i)
      ASSERT_TRUE(store->SetFloat("f" + std::to_string(i), floats[i]));
    for (size_t i = 0; i < strings.size(); ++i)
      ASSERT_TRUE(store->SetString("s" + std::to_string(i), strings[i]));
  }
  auto store = Open();
  for (size_t i = 0; i < ints.size(); ++i) {
    EXPECT_EQ(store->GetInt("i" + std::to_string(i), 99), ints[i]);
    EXPECT_EQ(store->TypeOf("i" + std::to_string(i)), PrefType::Int);
  }
  for (size_t i = 0; i < floats.size(); ++i) {
    const float read = store->GetFloat("f" + std::to_string(i), 99);
    EXPECT_EQ(read, floats[i]);
    // Negative zero compares equal to zero, so the check above would miss a lost sign; signbit
    // catches it.
    EXPECT_EQ(std::signbit(read), std::signbit(floats[i]));
    EXPECT_EQ(store->TypeOf("f" + std::to_string(i)), PrefType::Float);
  }
  for (size_t i = 0; i < strings.size(); ++i) {
    EXPECT_EQ(store->GetString("s" + std::to_string(i), "fallback"), strings[i]);
    EXPECT_EQ(store->TypeOf("s" + std::to_string(i)), PrefType::String);
  }
  EXPECT_TRUE(DamagedCopies().empty());
  EXPECT_FALSE(log.Contains("[error]"));
}

TEST_F(PreferenceStoreTest, KeysCanBeListedCheckedAndDeleted) {
  auto store = Open();
  EXPECT_TRUE(store->Keys().empty());
  ASSERT_TRUE(store->SetInt("do_rate", 1));
  ASSERT_TRUE(store->SetString("PP_PLAYER_DATA", "{}"));
  ASSERT_TRUE(store->SetFloat("ads_count", 2));
  // Keys come back in byte order, not in the order written: capitals sort before small letters,
  // which puts "PP_PLAYER_DATA" first.
  EXPECT_EQ(store->Keys(), (std::vector<std::string>{"PP_PLAYER_DATA", "ads_count", "do_rate"}));
  EXPECT_TRUE(store->HasKey("do_rate"));
  EXPECT_FALSE(store->HasKey("DO_RATE"));
  EXPECT_TRUE(store->DeleteKey("do_rate"));
  // Deleting a key that does not exist counts as success, since the key is absent afterwards as
  // asked.
  EXPECT_TRUE(store->DeleteKey("never_there"));
  EXPECT_FALSE(store->HasKey("do_rate"));
  EXPECT_EQ(store->TypeOf("do_rate"), std::nullopt);
  EXPECT_EQ(store->GetInt("do_rate", 7), 7);
}

TEST_F(PreferenceStoreTest, ReadingAnotherTypeGivesTheFallback) {
  auto store = Open();
  ASSERT_TRUE(store->SetInt("k", 5));
  EXPECT_EQ(store->GetString("k", "fallback"), "fallback");
  // Even int to float is not converted: the stored 5 gives the fallback 1.5, not 5.0.
  EXPECT_EQ(store->GetFloat("k", 1.5f), 1.5f);
  EXPECT_TRUE(log.Contains("[debug] preference 'k' is stored as int, not string"));
  ASSERT_TRUE(store->SetString("k", "text"));  // a write may change the type
  EXPECT_EQ(store->TypeOf("k"), PrefType::String);
  EXPECT_EQ(store->GetInt("k", -3), -3);
}

TEST_F(PreferenceStoreTest, RefusesOversizedKeysAndValuesAndNaN) {
  auto store = Open();
  ASSERT_TRUE(store->SetString("big", "old"));
  EXPECT_FALSE(store->SetString("big", std::string(PreferenceStore::kMaxValueBytes + 1, 'x')));
  // A refused write leaves the earlier value in place.
  EXPECT_EQ(store->GetString("big", ""), "old");
  // The limit itself is still allowed; one byte more is refused on the next line.
  EXPECT_TRUE(store->SetInt(std::string(PreferenceStore::kMaxKeyBytes, 'k'), 1));
  EXPECT_FALSE(store->SetInt(std::string(PreferenceStore::kMaxKeyBytes + 1, 'k'), 1));
  EXPECT_FALSE(store->SetFloat("nan", std::nanf("")));
  EXPECT_FALSE(store->HasKey("nan"));
  // One line for each refusal: the oversized value, the oversized key and the NaN.
  EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(PreferenceStoreTest, CopyToNewKeyCopiesAnyValueExactlyAndNeverOverwrites) {
  {
    auto store = Open();
    ASSERT_TRUE(store->SetInt("int", -7));
    ASSERT_TRUE(store->SetFloat("float", 0.1f));
    ASSERT_TRUE(store->SetString("taken", "keep me"));
  }
  // Larger than the store reads or writes itself.
  RunSql(file, "INSERT INTO prefs VALUES('huge', 'string', hex(zeroblob(600000)))");
  auto store = Open();
  // The huge value is the hex form of 600,000 zero bytes, which is 1,200,000 characters.
  for (const char* key : {"int", "float", "huge"}) {
    SCOPED_TRACE(key);
    const std::string copy = std::string(key) + ".copy";
    EXPECT_TRUE(store->CopyToNewKey(key, copy));
    EXPECT_EQ(store->TypeOf(copy), store->TypeOf(key));
    // Compares the two rows in the file itself, because the store's own getters could not return
    // the huge value.
    EXPECT_TRUE(SameStoredValue(file, key, copy));
  }
  EXPECT_FALSE(store->CopyToNewKey("int", "taken"));
  EXPECT_EQ(store->GetString("taken", ""), "keep me");
  EXPECT_FALSE(store->CopyToNewKey("absent", "anywhere"));
  EXPECT_FALSE(store->HasKey("anywhere"));
  EXPECT_FALSE(store->CopyToNewKey("int", std::string(PreferenceStore::kMaxKeyBytes + 1, 'k')));
  EXPECT_EQ(log.Lines().size(), 3u) << "each refusal is logged";
}

TEST_F(PreferenceStoreTest, AValueWrittenBehindOurBackOfTheWrongClassGivesTheFallback) {
  // The temporary store is closed before the SQL below changes the row.
  Open()->SetInt("k", 1);
  // The row still says its type is int while the value is now text, so checking the type column
  // alone would not be enough.
  RunSql(file, "UPDATE prefs SET value = 'not a number' WHERE key = 'k'");
  EXPECT_EQ(Open()->GetInt("k", 42), 42);
}

// A named way to bring about an unusable file. PrintTo below lets the test framework show the name
// instead of raw bytes.
struct Damage {
  const char* what;
  std::function<void(const fs::path& file)> apply;
};

void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.what;
}

class DamagedStoreTest : public PreferenceStoreTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsMovedAsideUntouchedAndAFreshStoreWorks) {
  GetParam().apply(file);
  // Taken after the damage and before the store is opened, so it is the exact content the moved
  // copy must have.
  const std::string damagedBytes = ReadBytes(file);
  {
    // The fresh store is closed at the end of this scope, before the folder is searched and the
    // file is opened again.
    auto store = Open();
    EXPECT_FALSE(store->InMemory());
    EXPECT_TRUE(store->Keys().empty());
    EXPECT_TRUE(store->SetInt("level", 3));
  }
  EXPECT_TRUE(log.Contains("[warning] preference store")) << GetParam().what;
  const auto copies = DamagedCopies();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_TRUE(ReadBytes(copies[0]) == damagedBytes);  // byte for byte, and too long to print
  EXPECT_EQ(Open()->GetInt("level", 0), 3);
  EXPECT_EQ(DamagedCopies().size(), 1u);  // the fresh store is not moved aside again
}

const Damage kDamages[] = {
    {"garbage", [](const fs::path& file) { WriteBytes(file, std::string(5000, 'g')); }},
    {"truncated",
     [](const fs::path& file) {
       MakeFullStore(file);
       // Keeps the first half, so the header is intact but pages it counts on are gone.
       fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"overwritten page",
     [](const fs::path& file) {
       MakeFullStore(file);
       std::string bytes = ReadBytes(file);
       // With SQLite's default page size of 4096 bytes, offset 4104 lies 8 bytes into the second
       // page. The file header on the first page stays valid, so the damage shows only when the
       // content is examined.
       bytes.replace(4096 + 8, 2000, std::string(2000, '\xa5'));
       WriteBytes(file, bytes);
     }},
    {"foreign schema",
     [](const fs::path& file) { RunSql(file, "CREATE TABLE scores(name TEXT, points INT)"); }},
    {"table of another shape",
     [](const fs::path& file) { RunSql(file, "CREATE TABLE prefs(key TEXT, value)"); }},
    {"unknown schema version",
     [](const fs::path& file) {
       // Creates a proper store first, so that the version number is the only thing wrong with it.
       PreferenceStore::Open(file);
       RunSql(file, "PRAGMA user_version = 9");
     }},
};

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStoreTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) {
                           // Uses the index because the descriptions contain spaces, which are not
                           // allowed in test names.
                           return std::to_string(info.index);
                         });

TEST_F(PreferenceStoreTest, EmptyFileIsANewStore) {
  // A file of zero bytes must be treated like a missing one and not be moved aside as damaged.
  WriteBytes(file, "");
  EXPECT_TRUE(Open()->SetInt("k", 1));
  EXPECT_TRUE(DamagedCopies().empty());
}

TEST_F(PreferenceStoreTest, EveryDamagedCopyIsKeptWithItsWal) {
  WriteBytes(file, "first damage");
  // Only the first damaged store has a WAL beside it, which later shows that it moved along with
  // the right copy.
  WriteBytes(file.string() + "-wal", "stale wal");
  Open();
  // Replaces the fresh store that the first Open left here, so a second copy has to be made
  // without overwriting the first.
  WriteBytes(file, "second damage");
  Open();
  const auto copies = DamagedCopies();
  ASSERT_EQ(copies.size(), 2u);
  std::vector<std::string> contents = {ReadBytes(copies[0]), ReadBytes(copies[1])};
  // Folders are listed in no fixed order, so the contents are sorted before they are compared.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first damage", "second damage"}));
  // After sorting, contents[0] is "first damage"; this finds which of the two copies holds it.
  const fs::path firstCopy = contents[0] == ReadBytes(copies[0]) ? copies[0] : copies[1];
  EXPECT_EQ(ReadBytes(firstCopy.string() + "-wal"), "stale wal");
}

TEST_F(PreferenceStoreTest, UnusablePlaceFallsBackToMemory) {
  // A regular file stands where the folder should be, so the database can neither be opened nor
  // created below it.
  WriteBytes(dir.path() / "not-a-folder", "x");
  auto store = PreferenceStore::Open(dir.path() / "not-a-folder" / "prefs.db");
  EXPECT_TRUE(store->InMemory());
  EXPECT_TRUE(log.Contains("[error] preference store"));
  EXPECT_TRUE(store->SetString("k", "v"));
  EXPECT_EQ(store->GetString("k", ""), "v");
}

TEST_F(PreferenceStoreTest, WriteToALockedStoreFailsCleanly) {
  auto store = Open();
  ASSERT_TRUE(store->SetInt("k", 1));
  sqlite3* other = nullptr;
  // A second connection to the same file plays another program that holds the write lock.
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_FALSE(store->SetInt("k", 2));  // waits out the busy timeout first
  EXPECT_TRUE(log.Contains("[error] preference store: writing 'k' failed"));
  // The failed write changed nothing, and the old value can be read even while the other
  // connection holds its lock.
  EXPECT_EQ(store->GetInt("k", 0), 1);
  EXPECT_EQ(store->UnsavedKeys().count("k"), 1u);
  // The lock has to be released before the retry below, or that write would time out as well.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(store->SetInt("k", 2));
  EXPECT_TRUE(store->UnsavedKeys().empty()) << "the later write reached the file";
}

}  // namespace
