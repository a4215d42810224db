#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// Thin owners of SQLite handles for the engine's own stores. Values are always bound as parameters.
namespace engine::sqlite {

struct CloseConnection {
  void operator()(sqlite3* db) const;
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;

enum class OpenMode {
  ReadWrite,  // creating the file if needed
  ReadOnly,
  // Read-only on a medium that nothing writes (a read-only mount): no WAL index is needed, so a
  // cleanly closed WAL database opens even where its "-shm" file cannot be made.
  Immutable,
};

// Opens a database file, or ":memory:"; rc is SQLite's result code.
Connection OpenConnection(const std::string& file, OpenMode mode, int& rc);

// One prepared statement. A failed prepare or bind is kept and returned by Step, so a chain of
// binds needs one check at the end.
class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int index, std::string_view text);
  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, double value);
  // SQLITE_ROW while rows come, SQLITE_DONE at the end, or the first error.
  int Step();
  // Steps to the end; SQLITE_DONE on success.
  int Run();

  int ColumnType(int column) const;
  std::int64_t ColumnInt(int column) const;
  double ColumnDouble(int column) const;
  std::size_t ColumnBytes(int column) const;
  std::string ColumnText(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
  int rc_;  // the first failure, or SQLITE_OK
};

// A readable reason for a result code, for log lines.
std::string_view Describe(int rc);

}  // namespace engine::sqlite
