/*
 * Wraps SQLite connections and prepared statements in owners that release them. A Statement is
 * prepared on construction, bound, then stepped; its columns are read only while Step has returned
 * SQLITE_ROW. The first failure sticks in rc_ and turns later binds and steps into no-ops that
 * report it.
 */
#include "platform/sqlite_handle.h"

#include <sqlite3.h>

#include <fmt/format.h>

namespace engine::sqlite {

void CloseConnection::operator()(sqlite3* db) const {
  // The v2 close tolerates statements not yet finalized: SQLite puts off freeing the connection
  // until the last one is gone.
  sqlite3_close_v2(db);
}

namespace {

// A file name as an SQLite URI, its special characters escaped.
std::string FileUri(const std::string& file) {
  std::string uri = "file:";
  for (const char c : file) {
    // Unescaped, a '?' would start the URI's query and a '#' its fragment: "a?b#1.db" becomes
    // "file:a%3Fb%231.db".
    if (c == '%' || c == '?' || c == '#') {
      uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    } else {
      uri += c;
    }
  }
  return uri;
}

}  // namespace

Connection OpenConnection(const std::string& file, OpenMode mode, int& rc) {
  sqlite3* db = nullptr;
  switch (mode) {
    case OpenMode::ReadWrite:
      rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
      break;
    case OpenMode::ReadOnly:
      rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
      break;
    case OpenMode::Immutable:
      rc = sqlite3_open_v2((FileUri(file) + "?immutable=1").c_str(), &db,
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      break;
  }
  Connection connection(db);  // closed on failure too: SQLite may hand back a handle either way
  if (rc != SQLITE_OK) return nullptr;
  // Later calls on this connection then report the detailed codes, not just the primary ones.
  sqlite3_extended_result_codes(db, 1);
  return connection;
}

// statement_ is declared before rc_, so its null initializer has run before the prepare call
// writes the handle into it.
Statement::Statement(sqlite3* db, std::string_view sql)
    : rc_(sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr)) {}

Statement::~Statement() {
  sqlite3_finalize(statement_);
}

Statement& Statement::Bind(int index, std::string_view text) {
  if (rc_ == SQLITE_OK) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call.
    // Parameter indexes start at 1, column indexes at 0.
    rc_ = sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
  if (rc_ == SQLITE_OK) rc_ = sqlite3_bind_int64(statement_, index, value);
  return *this;
}

Statement& Statement::Bind(int index, double value) {
  if (rc_ == SQLITE_OK) rc_ = sqlite3_bind_double(statement_, index, value);
  return *this;
}

int Statement::Step() {
  if (rc_ != SQLITE_OK) return rc_;
  const int rc = sqlite3_step(statement_);
  // SQLITE_ROW and SQLITE_DONE are not kept, since a kept code would block the next Step.
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) rc_ = rc;
  return rc;
}

int Statement::Run() {
  int rc;
  do {
    rc = Step();
  } while (rc == SQLITE_ROW);
  return rc;
}

int Statement::ColumnType(int column) const {
  return sqlite3_column_type(statement_, column);
}

std::int64_t Statement::ColumnInt(int column) const {
  return sqlite3_column_int64(statement_, column);
}

double Statement::ColumnDouble(int column) const {
  return sqlite3_column_double(statement_, column);
}

std::size_t Statement::ColumnBytes(int column) const {
  return static_cast<std::size_t>(sqlite3_column_bytes(statement_, column));
}

std::string Statement::ColumnText(int column) const {
  // Text first, then its length: the order SQLite documents for a stable result.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return text ? std::string(text, ColumnBytes(column)) : std::string();
}

std::string_view Describe(int rc) {
  return sqlite3_errstr(rc);
}

}  // namespace engine::sqlite
