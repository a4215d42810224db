/*
 * Reads and writes typed preferences in one SQLite table, where each row holds a key, a type name
 * and a value. The getters go through Read, which yields a row only if its type fits, and
 * otherwise give the caller's fallback. The setters check their limits and go through Write, which
 * replaces type and value together. Setters and DeleteKey end in NoteWrite, which keeps in
 * unsaved_ the keys whose latest change did not reach the disk.
 */
#include "engine/platform/preference_store.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <utility>

#include "engine/platform/log.h"
#include "platform/preference_database.h"

namespace engine {
namespace {

// Replaces the type along with the value: SetInt("volume", 5) and then SetString("volume", "high")
// leave one row of type string, and GetInt("volume") then gives its fallback.
constexpr std::string_view kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

std::optional<PrefType> TypeFromName(std::string_view name) {
  for (PrefType type : {PrefType::Int, PrefType::Float, PrefType::String}) {
    if (PrefTypeName(type) == name) return type;
  }
  return std::nullopt;
}

// The SQLite storage classes a stored value of each type may have.
bool StorageFits(PrefType type, int storage) {
  switch (type) {
    case PrefType::Int:
      return storage == SQLITE_INTEGER;
    case PrefType::Float:
      // A float row may also hold an integer: a stored 3 is read as 3.0.
      return storage == SQLITE_FLOAT || storage == SQLITE_INTEGER;
    case PrefType::String:
      return storage == SQLITE_TEXT;
  }
  return false;
}

bool KeyFits(std::string_view key) {
  // The limit counts bytes, not characters, so a key with non-ASCII letters reaches it sooner.
  if (key.size() <= PreferenceStore::kMaxKeyBytes) return true;
  log::Error("preference key of {} bytes refused (the limit is {})", key.size(),
             PreferenceStore::kMaxKeyBytes);
  return false;
}

}  // namespace

std::string_view PrefTypeName(PrefType type) {
  switch (type) {
    case PrefType::Int:
      return "int";
    case PrefType::Float:
      return "float";
    case PrefType::String:
      return "string";
  }
  return "unknown";
}

PreferenceStore::PreferenceStore(std::unique_ptr<Database> db, Access access)
    : db_(std::move(db)), access_(access) {}

// Defined here, where Database is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
PreferenceStore::~PreferenceStore() = default;

// True for a key of any type, so a getter may still give its fallback. A failed read is logged and
// counts as no key.
bool PreferenceStore::HasKey(std::string_view key) const {
  sqlite::Statement statement(db_->connection.get(), "SELECT 1 FROM prefs WHERE key = ?1");
  const int rc = statement.Bind(1, key).Step();
  if (rc != SQLITE_ROW && rc != SQLITE_DONE)
    log::Error("preference store: reading failed: {}", sqlite::Describe(rc));
  return rc == SQLITE_ROW;
}

// Gives nullopt for a missing key, a failed read and a type name that TypeFromName does not know.
std::optional<PrefType> PreferenceStore::TypeOf(std::string_view key) const {
  sqlite::Statement statement(db_->connection.get(), "SELECT type FROM prefs WHERE key = ?1");
  const int rc = statement.Bind(1, key).Step();
  if (rc != SQLITE_ROW) {
    if (rc != SQLITE_DONE) log::Error("preference store: reading failed: {}", sqlite::Describe(rc));
    return std::nullopt;
  }
  return TypeFromName(statement.ColumnText(0));
}

std::vector<std::string> PreferenceStore::Keys() const {
  std::vector<std::string> keys;
  sqlite::Statement statement(db_->connection.get(), "SELECT key FROM prefs ORDER BY key");
  int rc;
  while ((rc = statement.Step()) == SQLITE_ROW) keys.push_back(statement.ColumnText(0));
  // After an error the keys read so far are still returned, so the list may be incomplete.
  if (rc != SQLITE_DONE) log::Error("preference store: listing keys failed: {}", sqlite::Describe(rc));
  return keys;
}

// Returns the statement still standing on the row, so the caller can take the value from column 1.
// Null means the fallback applies: the key is missing, reading failed, the type differs or the
// value is too long. A missing key is the one case that logs nothing.
std::unique_ptr<sqlite::Statement> PreferenceStore::Read(std::string_view key, PrefType type) const {
  auto statement = std::make_unique<sqlite::Statement>(db_->connection.get(),
                                                       "SELECT type, value FROM prefs WHERE key = ?1");
  const int rc = statement->Bind(1, key).Step();
  if (rc != SQLITE_ROW) {
    if (rc != SQLITE_DONE) log::Error("preference store: reading '{}' failed: {}", key, sqlite::Describe(rc));
    return nullptr;
  }
  const std::string storedType = statement->ColumnText(0);
  // The table accepts a value of any storage class under any type name, so both are checked: a row
  // marked int that holds text is turned down here.
  if (storedType != PrefTypeName(type) || !StorageFits(type, statement->ColumnType(1))) {
    log::Debug("preference '{}' is stored as {}, not {}; using the fallback", key, storedType,
               PrefTypeName(type));
    return nullptr;
  }
  if (statement->ColumnBytes(1) > kMaxValueBytes) {
    log::Warning("preference '{}' is over {} bytes; using the fallback", key, kMaxValueBytes);
    return nullptr;
  }
  return statement;
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t fallback) const {
  const auto row = Read(key, PrefType::Int);
  if (!row) return fallback;
  const std::int64_t value = row->ColumnInt(1);
  // SQLite integers have 64 bits: 2147483647 is returned, while 2147483648 gives the fallback
  // instead of wrapping to a negative number.
  if (!std::in_range<std::int32_t>(value)) {
    log::Warning("preference '{}' is out of the 32-bit range; using the fallback", key);
    return fallback;
  }
  return static_cast<std::int32_t>(value);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const auto row = Read(key, PrefType::Float);
  return row ? static_cast<float>(row->ColumnDouble(1)) : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto row = Read(key, PrefType::String);
  return row ? row->ColumnText(1) : std::string(fallback);
}

// Returns `stored` unchanged. A write to the in-memory store therefore reports success while its
// key still goes into unsaved_, since it will be lost at exit. A later write that reaches the file
// takes the key out again.
bool PreferenceStore::NoteWrite(std::string_view key, bool stored) {
  if (stored && access_ != Access::InMemory) {
    if (auto found = unsaved_.find(key); found != unsaved_.end()) unsaved_.erase(found);
  } else {
    unsaved_.emplace(key);
  }
  return stored;
}

// Each setter picks the type and V as a pair, which is what makes its rows pass StorageFits when
// read back.
template <class V>
bool PreferenceStore::Write(std::string_view key, PrefType type, V value) {
  // A refused key is noted as unsaved too, though SQLite never sees the write.
  if (!KeyFits(key)) return NoteWrite(key, false);
  sqlite::Statement statement(db_->connection.get(), kUpsert);
  const int rc = statement.Bind(1, key).Bind(2, PrefTypeName(type)).Bind(3, value).Run();
  if (rc != SQLITE_DONE) log::Error("preference store: writing '{}' failed: {}", key, sqlite::Describe(rc));
  return NoteWrite(key, rc == SQLITE_DONE);
}

bool PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
  return Write(key, PrefType::Int, static_cast<std::int64_t>(value));
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
  // SQLite turns NaN into NULL, which the NOT NULL value column would reject. Infinities pass this
  // check.
  if (std::isnan(value)) {
    log::Error("preference '{}': not-a-number refused", key);
    return NoteWrite(key, false);
  }
  // Widening a float to double is exact, so GetFloat gets the same float back.
  return Write(key, PrefType::Float, static_cast<double>(value));
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
  // The same limit as in Read, so a string accepted here is not too long to be read; one of
  // exactly kMaxValueBytes passes both.
  if (value.size() > kMaxValueBytes) {
    log::Error("preference '{}': value of {} bytes refused (the limit is {})", key, value.size(),
               kMaxValueBytes);
    return NoteWrite(key, false);
  }
  return Write(key, PrefType::String, value);
}

// Copies type and value inside the database, whatever the type. It is a plain INSERT, so an
// existing `to` makes it fail and keeps its value.
bool PreferenceStore::CopyToNewKey(std::string_view from, std::string_view to) {
  if (!KeyFits(to)) return false;
  sqlite::Statement statement(
      db_->connection.get(),
      "INSERT INTO prefs(key, type, value) SELECT ?2, type, value FROM prefs WHERE key = ?1");
  const int rc = statement.Bind(1, from).Bind(2, to).Run();
  if (rc != SQLITE_DONE) {
    log::Error("preference store: copying '{}' to '{}' failed: {}", from, to, sqlite::Describe(rc));
    return false;
  }
  // With no row for `from` the SELECT is empty and the INSERT still succeeds, so only the count of
  // changed rows, 0 instead of 1, shows that nothing was copied.
  if (sqlite3_changes(db_->connection.get()) != 1) {
    log::Error("preference store: copying '{}' to '{}' failed: there is no '{}'", from, to, from);
    return false;
  }
  return true;
}

bool PreferenceStore::DeleteKey(std::string_view key) {
  sqlite::Statement statement(db_->connection.get(), "DELETE FROM prefs WHERE key = ?1");
  const int rc = statement.Bind(1, key).Run();
  if (rc != SQLITE_DONE) log::Error("preference store: deleting '{}' failed: {}", key, sqlite::Describe(rc));
  // Deleting a key that does not exist also ends in SQLITE_DONE and counts as success.
  return NoteWrite(key, rc == SQLITE_DONE);
}

}  // namespace engine
