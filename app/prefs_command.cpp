/*
 * Carries out one action on the preference store of a data folder and turns the outcome into an
 * exit code. RunPrefsCommand checks the argument count, finds the folder, claims it if the action
 * changes something, and only then opens the store, so a change starts from values no other holder
 * of the lock is writing. Results go to stdout and problems to stderr, which keeps the output
 * usable in scripts.
 */
#include "app/prefs_command.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "app/run_game.h"
#include "app/whole_number.h"
#include "engine/platform/platform_services.h"

namespace brimlo::app {
namespace {

std::string ValueText(const engine::PreferenceStore& prefs, const std::string& key, engine::PrefType type) {
  switch (type) {
    case engine::PrefType::Int:
      return std::to_string(prefs.GetInt(key, 0));
    case engine::PrefType::Float:
      // The "{}" format prints the shortest text that reads back as the same number, where
      // std::to_string would cut it to six decimals.
      return fmt::format("{}", prefs.GetFloat(key, 0));
    case engine::PrefType::String:
      return prefs.GetString(key, "");
  }
  return {};
}

// Returns the exit code along with printing, so that callers can write "return Fail(...)".
int Fail(std::string_view message) {
  fmt::print(stderr, "brimlo prefs: {}\n", message);
  return 1;
}

// Whole text only: "1.5abc" is not a number, nor is a value beyond a float's range.
std::string ReadFloat(std::string_view text, float& out) {
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars also accepts "inf" and "nan", hence the isfinite test; "1e39" is refused through
  // the error code as out of a float's range.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number))
    return fmt::format("expected a number from {} to {}", std::numeric_limits<float>::lowest(),
                       std::numeric_limits<float>::max());
  out = number;
  return {};
}

int Set(engine::PreferenceStore& prefs, const std::string& key, const std::string& value,
        std::string_view type) {
  std::string problem;
  bool stored = false;
  if (type == "int") {
    int32_t number = 0;
    problem = ReadWholeNumber(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                              number);
    // The && keeps an unreadable number from reaching the store. A refusal then has two distinct
    // causes: a non-empty problem means the text was wrong, an empty one with stored false means
    // the store did not take it.
    stored = problem.empty() && prefs.SetInt(key, number);
  } else if (type == "float") {
    float number = 0;
    problem = ReadFloat(value, number);
    stored = problem.empty() && prefs.SetFloat(key, number);
  } else {
    stored = prefs.SetString(key, value);
  }
  if (!problem.empty()) return Fail(fmt::format("cannot store '{}' as {}: {}", value, type, problem));
  return stored ? 0 : Fail(fmt::format("cannot store the value of {}", key));
}

}  // namespace

int RunPrefsCommand(const Options& options) {
  const std::string& action = options.prefsAction;
  // Positional arguments fill the key before the value, so a matching count also proves which of
  // them are present. "set volume" gives 1 where 2 are wanted and stops here; the dereferences of
  // prefsKey and prefsValue further down depend on this check.
  const std::size_t wanted = action == "list" ? 0 : action == "set" ? 2 : 1;
  const std::size_t given = (options.prefsKey ? 1 : 0) + (options.prefsValue ? 1 : 0);
  if (given != wanted) return Fail(fmt::format("'{}' takes {} argument(s)", action, wanted));
  const auto folder = DataFolderOf(options);
  if (!folder) return 1;
  // Reading may go on beside a running game; a change would be overwritten by it, or overwrite it.
  const bool changes = action == "set" || action == "delete";
  // Declared outside the condition so that the claim lasts until the function returns, after the
  // change is made.
  std::optional<engine::DataFolderLock> lock;
  if (changes && !ClaimDataFolder(*folder, lock)) return Fail("nothing was changed");
  auto platform = OpenPlatform(options, *folder);
  if (!platform) return 1;
  engine::PreferenceStore& prefs = platform->Prefs();
  if (changes && prefs.GetAccess() != engine::PreferenceStore::Access::Writable)
    return Fail(fmt::format("{} cannot be written; nothing was changed", platform->PrefsFile().string()));

  if (action == "list") {
    for (const std::string& key : prefs.Keys())
      if (auto type = prefs.TypeOf(key))
        fmt::print("{}\t{}\t{}\n", key, engine::PrefTypeName(*type), ValueText(prefs, key, *type));
    return 0;
  }
  const std::string& key = *options.prefsKey;
  if (action == "get") {
    auto type = prefs.TypeOf(key);
    // A missing key fails instead of printing an empty line, which would look like a stored empty
    // string.
    if (!type) return Fail(fmt::format("no key {}", key));
    fmt::print("{}\n", ValueText(prefs, key, *type));
    return 0;
  }
  if (action == "set") return Set(prefs, key, *options.prefsValue, options.prefsType);
  return prefs.DeleteKey(key) ? 0 : Fail("cannot delete the key");
}

}  // namespace brimlo::app
