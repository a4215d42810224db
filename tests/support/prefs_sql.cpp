/*
 * Opens a fresh SQLite connection for each call, either to change a preference file directly or to
 * compare two of its rows inside SQL.
 */
#include "support/prefs_sql.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace brimlo::testing {

void RunSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Also false when the file cannot be opened, the query fails or either key is missing, since the
// join then gives no row. The typeof test matters because SQLite finds 1 and 1.0 equal.
bool SameStoredValue(const std::filesystem::path& file, const std::string& a, const std::string& b) {
  sqlite3* db = nullptr;
  sqlite3_stmt* statement = nullptr;
  bool same = false;
  if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
      sqlite3_prepare_v2(db,
                         "SELECT x.type = y.type AND typeof(x.value) = typeof(y.value) AND x.value = y.value "
                         "FROM prefs x, prefs y WHERE x.key = ?1 AND y.key = ?2",
                         -1, &statement, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(statement, 1, a.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, b.c_str(), -1, SQLITE_TRANSIENT);
    same = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int(statement, 0) == 1;
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return same;
}

}  // namespace brimlo::testing
