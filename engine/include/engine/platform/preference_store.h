#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace sqlite {
class Statement;
}

enum class PrefType { Int, Float, String };
std::string_view PrefTypeName(PrefType type);  // "int", "float", "string"

// The player's key-value preferences in one SQLite file. Each write is its own durable transaction
// (WAL, synchronous=FULL), so a crash keeps the last or the next committed state. A failed write
// logs an error and returns false; reads of a missing key or of another type give the fallback.
class PreferenceStore {
 public:
  static constexpr std::size_t kMaxKeyBytes = 1024;
  static constexpr std::size_t kMaxValueBytes = std::size_t{1} << 20;

  enum class Access {
    Writable,
    ReadOnly,  // the stored preferences are read; every write fails
    InMemory,  // nothing is stored: the preferences live for this run only
  };

  // Never fails: a damaged file (not a database, failing quick_check, foreign schema) is renamed to
  // "<file>.damaged-<UTC time>" and a fresh one made; a file that cannot be written (a read-only or
  // full folder) is opened read-only; if no file can be used at all, the store lives in memory for
  // this run. Each case is logged.
  static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file);
  ~PreferenceStore();

  bool HasKey(std::string_view key) const;
  std::optional<PrefType> TypeOf(std::string_view key) const;
  std::vector<std::string> Keys() const;  // in byte order

  std::int32_t GetInt(std::string_view key, std::int32_t fallback) const;
  float GetFloat(std::string_view key, float fallback) const;
  std::string GetString(std::string_view key, std::string_view fallback) const;

  bool SetInt(std::string_view key, std::int32_t value);
  bool SetFloat(std::string_view key, float value);  // NaN is refused
  bool SetString(std::string_view key, std::string_view value);
  bool DeleteKey(std::string_view key);  // true also when the key was absent
  // Copies the value under `from` to the new key `to` exactly as stored, whatever its type and
  // size (a value too large to read is copied too). False, logged, when `from` is absent, `to`
  // is taken or the write fails; nothing is ever overwritten.
  bool CopyToNewKey(std::string_view from, std::string_view to);

  Access GetAccess() const { return access_; }
  bool InMemory() const { return access_ == Access::InMemory; }
  // The keys whose last write or deletion did not reach the file (it failed, or the store is in
  // memory): what would be lost if the game ended now.
  const std::set<std::string, std::less<>>& UnsavedKeys() const { return unsaved_; }

 private:
  struct Database;  // the open SQLite file, known to the store's own sources only

  PreferenceStore(std::unique_ptr<Database> db, Access access);
  template <class V>
  bool Write(std::string_view key, PrefType type, V value);
  // Notes whether a write of the key reached the file; gives `stored` back.
  bool NoteWrite(std::string_view key, bool stored);
  // The statement positioned on the key's row when it has one of the asked type, else nullptr.
  std::unique_ptr<sqlite::Statement> Read(std::string_view key, PrefType type) const;

  std::unique_ptr<Database> db_;
  Access access_;
  std::set<std::string, std::less<>> unsaved_;
};

}  // namespace engine
