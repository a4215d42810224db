#pragma once
#include <filesystem>
#include <string>

namespace brimlo::testing {

// Runs SQL on a preference file behind the store's back, as another program would.
void RunSql(const std::filesystem::path& file, const std::string& sql);
// Whether two keys of a preference file hold values of the same type and the same bytes.
bool SameStoredValue(const std::filesystem::path& file, const std::string& a, const std::string& b);

}  // namespace brimlo::testing
