/*
 * Runs SQLite's integrity check over its own connection and returns the first row, or the error
 * text.
 */
#include "support/store_integrity.h"

#include <sqlite3.h>

namespace brimlo::testing {

std::string IntegrityCheck(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    const bool row = sqlite3_step(statement) == SQLITE_ROW;
    // The text belongs to the statement, so it is copied into the result before the finalize.
    result = row ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)) : sqlite3_errmsg(db);
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return result;
}

}  // namespace brimlo::testing
