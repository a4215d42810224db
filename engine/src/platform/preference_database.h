#pragma once
#include <utility>

#include "engine/platform/preference_store.h"
#include "platform/sqlite_handle.h"

namespace engine {

// The SQLite file a preference store reads and writes.
struct PreferenceStore::Database {
  explicit Database(sqlite::Connection db) : connection(std::move(db)) {}

  sqlite::Connection connection;
};

}  // namespace engine
