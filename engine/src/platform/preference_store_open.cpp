// Opening the preference file: checks, schema, and recovery from a damaged file.
#include <sqlite3.h>

#include <cassert>
#include <chrono>
#include <ctime>
#include <system_error>

#include "engine/platform/log.h"
#include "engine/platform/preference_store.h"
#include "platform/preference_database.h"

namespace engine {
namespace {

constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 2000;
constexpr std::string_view kCreateSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK(type IN ('int', 'float', 'string')), "
    "value ANY NOT NULL) STRICT, WITHOUT ROWID";

enum class Verdict { Usable, Damaged, Unusable };

struct Attempt {
  sqlite::Connection db;
  Verdict verdict = Verdict::Unusable;
  std::string reason;
};

bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

Attempt Fail(int rc, std::string_view during) {
  return {nullptr, IsDamage(rc) ? Verdict::Damaged : Verdict::Unusable,
          fmt::format("{}: {}", during, sqlite::Describe(rc))};
}

// Runs a statement that gives one text or integer cell; rc says how it went.
std::string Single(sqlite3* db, std::string_view sql, int& rc) {
  sqlite::Statement statement(db, sql);
  rc = statement.Step();
  if (rc != SQLITE_ROW) return {};
  std::string cell = statement.ColumnText(0);
  rc = statement.Run();
  return cell;
}

// Accepts an empty database or one with our own schema; reads only. Sets `empty` for the former.
Attempt CheckSchema(sqlite::Connection db, bool& empty) {
  int rc;
  empty = Single(db.get(), "SELECT count(*) FROM sqlite_schema", rc) == "0";
  if (rc != SQLITE_DONE) return Fail(rc, "reading the schema");
  if (!empty) {
    const std::string columns =
        Single(db.get(), "SELECT group_concat(name, ',') FROM pragma_table_info('prefs')", rc);
    if (rc != SQLITE_DONE) return Fail(rc, "reading the table");
    const std::string version = Single(db.get(), "PRAGMA user_version", rc);
    if (rc != SQLITE_DONE) return Fail(rc, "reading the schema version");
    if (columns != "key,type,value" || version != std::to_string(kSchemaVersion)) {
      return {nullptr, Verdict::Damaged, "not a preference database of this game"};
    }
  }
  return {std::move(db), Verdict::Usable, {}};
}

Attempt Prepare(sqlite::Connection db, PreferenceStore::Access access, bool empty) {
  if (access == PreferenceStore::Access::ReadOnly) {
    if (empty) return {nullptr, Verdict::Unusable, "it holds no preferences to read"};
    return {std::move(db), Verdict::Usable, {}};
  }
  if (access == PreferenceStore::Access::Writable) {
    int rc;
    const std::string mode = Single(db.get(), "PRAGMA journal_mode = WAL", rc);
    if (rc != SQLITE_DONE) return Fail(rc, "setting the journal mode");
    if (mode != "wal") log::Warning("preference store keeps journal mode '{}'", mode);
    if (sqlite3_exec(db.get(), "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
      return Fail(sqlite3_errcode(db.get()), "setting synchronous writes");
    }
  }
  if (empty) {
    const std::string create =
        fmt::format("BEGIN IMMEDIATE; {}; PRAGMA user_version = {}; COMMIT", kCreateSchema, kSchemaVersion);
    if (sqlite3_exec(db.get(), create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
      const int rc = sqlite3_errcode(db.get());
      sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      return Fail(rc, "creating the table");
    }
  }
  return {std::move(db), Verdict::Usable, {}};
}

// Checks come first and only read, so a file found damaged is moved aside as it was; until the
// checks pass, closing must not checkpoint either, which would fold in or delete a stale WAL.
Attempt TryOpen(const std::string& file, sqlite::OpenMode mode, PreferenceStore::Access access) {
  int rc;
  sqlite::Connection db = sqlite::OpenConnection(file, mode, rc);
  if (!db) return Fail(rc, "opening");
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // The first read of the file: a file that is not a database shows here.
  const std::string check = Single(db.get(), "PRAGMA quick_check", rc);
  if (rc != SQLITE_DONE) return Fail(rc, "checking");
  if (check != "ok") return {nullptr, Verdict::Damaged, "quick_check failed"};
  bool empty = false;
  Attempt attempt = CheckSchema(std::move(db), empty);
  if (attempt.verdict != Verdict::Usable) return attempt;
  attempt = Prepare(std::move(attempt.db), access, empty);
  if (attempt.verdict == Verdict::Usable) {
    sqlite3_db_config(attempt.db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  }
  return attempt;
}

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// Renames the file and its WAL companions (a stale WAL would be replayed into the fresh file) to a
// name not yet taken; nothing is deleted. Gives the new name, or nullopt with the reason.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& reason) {
  const std::string base = file.string() + ".damaged-" + UtcStamp();
  std::filesystem::path target = base;
  for (int n = 2; Exists(target) || Exists(target.string() + "-wal"); ++n) {
    target = base + "-" + std::to_string(n);
  }
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::filesystem::path from = file.string() + suffix;
    if (!Exists(from)) continue;
    std::error_code error;
    std::filesystem::rename(from, target.string() + suffix, error);
    if (error) {
      reason = fmt::format("cannot rename {}: {}", from.string(), error.message());
      return std::nullopt;
    }
  }
  return target;
}

// A file that cannot be opened for writing (a read-only or full folder) may still be read. Where its
// WAL index cannot be made either, the file is read as one that nothing changes.
Attempt TryOpenReadOnly(const std::string& file) {
  Attempt attempt = TryOpen(file, sqlite::OpenMode::ReadOnly, PreferenceStore::Access::ReadOnly);
  if (attempt.verdict == Verdict::Unusable)
    attempt = TryOpen(file, sqlite::OpenMode::Immutable, PreferenceStore::Access::ReadOnly);
  return attempt;
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& file) {
  Attempt attempt = TryOpen(file.string(), sqlite::OpenMode::ReadWrite, Access::Writable);
  if (attempt.verdict == Verdict::Damaged) {
    std::string moveFailure;
    if (const auto aside = MoveAside(file, moveFailure)) {
      log::Warning("preference store {} is damaged ({}); moved to {} and started afresh", file.string(),
                   attempt.reason, aside->string());
      attempt = TryOpen(file.string(), sqlite::OpenMode::ReadWrite, Access::Writable);
    } else {
      attempt.reason += "; " + moveFailure;
    }
  }
  if (attempt.verdict == Verdict::Unusable) {
    Attempt readOnly = TryOpenReadOnly(file.string());
    if (readOnly.verdict == Verdict::Usable) {
      log::Warning(
          "preference store {} cannot be written ({}); the stored preferences are read, but progress will "
          "not be saved",
          file.string(), attempt.reason);
      return std::unique_ptr<PreferenceStore>(
          new PreferenceStore(std::make_unique<Database>(std::move(readOnly.db)), Access::ReadOnly));
    }
  }
  if (attempt.verdict != Verdict::Usable) {
    log::Error(
        "preference store {} cannot be used ({}); preferences are kept in memory for this run and progress "
        "will not be saved",
        file.string(), attempt.reason);
    attempt = TryOpen(":memory:", sqlite::OpenMode::ReadWrite, Access::InMemory);
    assert(attempt.verdict == Verdict::Usable && "an in-memory database can always be made");
    return std::unique_ptr<PreferenceStore>(
        new PreferenceStore(std::make_unique<Database>(std::move(attempt.db)), Access::InMemory));
  }
  return std::unique_ptr<PreferenceStore>(
      new PreferenceStore(std::make_unique<Database>(std::move(attempt.db)), Access::Writable));
}

}  // namespace engine
