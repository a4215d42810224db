#include "app/prefs_command.h"

#include <fmt/format.h>

#include <charconv>
#include <string_view>

#include "app/run_game.h"
#include "engine/platform/platform_services.h"

namespace brimlo::app {
namespace {

std::string ValueText(const engine::PreferenceStore& prefs, const std::string& key, engine::PrefType type) {
  switch (type) {
    case engine::PrefType::Int:
      return std::to_string(prefs.GetInt(key, 0));
    case engine::PrefType::Float:
      return fmt::format("{}", prefs.GetFloat(key, 0));
    case engine::PrefType::String:
      return prefs.GetString(key, "");
  }
  return {};
}

// Whole text only: "12abc" is not a number.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc{} && end == text.data() + text.size();
}

bool Set(engine::PreferenceStore& prefs, const std::string& key, const std::string& value,
         std::string_view type) {
  if (type == "int") {
    int32_t number = 0;
    if (!ParseNumber(value, number)) return false;
    return prefs.SetInt(key, number);
  }
  if (type == "float") {
    float number = 0;
    if (!ParseNumber(value, number)) return false;
    return prefs.SetFloat(key, number);
  }
  return prefs.SetString(key, value);
}

int Fail(std::string_view message) {
  fmt::print(stderr, "brimlo prefs: {}\n", message);
  return 1;
}

}  // namespace

int RunPrefsCommand(const Options& options) {
  const std::string& action = options.prefsAction;
  const std::size_t wanted = action == "list" ? 0 : action == "set" ? 2 : 1;
  if (options.prefsArgs.size() != wanted)
    return Fail(fmt::format("'{}' takes {} argument(s)", action, wanted));
  const auto folder = DataFolderOf(options);
  if (!folder) return 1;
  // Reading may go on beside a running game; a change would be overwritten by it, or overwrite it.
  const bool changes = action == "set" || action == "delete";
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
  const std::string& key = options.prefsArgs[0];
  if (action == "get") {
    auto type = prefs.TypeOf(key);
    if (!type) return Fail(fmt::format("no key {}", key));
    fmt::print("{}\n", ValueText(prefs, key, *type));
    return 0;
  }
  if (action == "set") {
    if (!Set(prefs, key, options.prefsArgs[1], options.prefsType))
      return Fail(fmt::format("cannot store that value as {}", options.prefsType));
    return 0;
  }
  return prefs.DeleteKey(key) ? 0 : Fail("cannot delete the key");
}

}  // namespace brimlo::app
