/*
 * Keeps each setting as up to three JSON values: a default, one from a settings file and an
 * override. Defaults must be declared first, because Accept checks file values and overrides
 * against them and drops unknown keys. The typed getters go through Find, which picks the
 * strongest value present, so they can convert it without checking again.
 */
#include "engine/platform/settings.h"

#include <fmt/format.h>

#include <cassert>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/platform/json_parse.h"
#include "engine/platform/log.h"
#include "engine/platform/regular_file.h"

namespace engine {

using Json = nlohmann::json;

// Integer means a whole number that fits an int: 3000000000 counts as Number, and so does 1.0.
// Unsigned values are tested first because is_number_integer is true for them as well, and a large
// one would not survive the conversion to int64.
Settings::Kind Settings::KindOf(const Json& value) {
  if (value.is_string()) return Kind::String;
  if (value.is_boolean()) return Kind::Bool;
  if (value.is_number_unsigned()) {
    return value.get<std::uint64_t>() <= std::numeric_limits<int>::max() ? Kind::Integer : Kind::Number;
  }
  if (value.is_number_integer())
    return std::in_range<int>(value.get<std::int64_t>()) ? Kind::Integer : Kind::Number;
  if (value.is_number()) return Kind::Number;
  return Kind::Unsupported;
}

// Declaring a key again replaces its default only; a file value or override already stored stays.
void Settings::SetDefault(const std::string& key, Json value) {
  assert(KindOf(value) != Kind::Unsupported && "settings hold strings, ints, doubles and bools");
  entries_[key].defaultValue = std::move(value);
}

// Returns the entry to store into, or null after logging why not. An Integer may stand in for a
// Number but not the reverse: 2 is accepted for a default of 1.5, while 1.5 is refused for a
// default of 2. A JSON null matches no supported default, which lets Find read null as "not set".
Settings::Entry* Settings::Accept(const std::string& key, const Json& value, std::string_view source) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) {
    log::Warning("{}: unknown setting '{}' ignored", source, key);
    return nullptr;
  }
  const Kind wanted = KindOf(found->second.defaultValue);
  const Kind given = KindOf(value);
  if (given != wanted && !(wanted == Kind::Number && given == Kind::Integer)) {
    log::Warning("{}: setting '{}' has the wrong type ({} for a {} default); ignored", source, key,
                 value.type_name(), found->second.defaultValue.type_name());
    return nullptr;
  }
  return &found->second;
}

bool Settings::LoadFile(const std::filesystem::path& path, bool required) {
  std::error_code error;
  // A missing optional file counts as success and is not logged.
  if (!required && !std::filesystem::exists(path, error)) return true;
  const std::string source = "settings file " + path.string();
  // One byte over the limit is enough for the parser to refuse the file.
  std::string text;
  std::string problem;
  if (ReadRegularFileHead(path, json::InputLimits{}.maxBytes + 1, Symlinks::Follow, text, problem))
    problem = LoadText(text, source);
  else
    problem = "it cannot be read (" + problem + ")";
  if (problem.empty()) return true;
  if (required)
    log::Error("{} cannot be used: {}", source, problem);
  else
    log::Warning("{} cannot be used: {}; the built-in settings stay", source, problem);
  return false;
}

// Returns the reason the whole text is unusable, or an empty string. A single bad entry is only
// logged by Accept, and the others still apply.
std::string Settings::LoadText(std::string_view text, std::string_view source) {
  const json::ParseResult parsed = json::ParseExplained(text);
  if (!parsed.value) return parsed.error;
  if (!parsed.value->is_object())
    return fmt::format("it holds a JSON {}, not an object of settings", parsed.value->type_name());
  for (const auto& [key, value] : parsed.value->items()) {
    const Json plain = value;
    if (Entry* entry = Accept(key, plain, source)) entry->fileValue = plain;
  }
  return {};
}

bool Settings::SetOverride(const std::string& key, Json value) {
  Entry* entry = Accept(key, value, "command line");
  if (entry == nullptr) return false;
  entry->overrideValue = std::move(value);
  return true;
}

// The getter must match the kind of the default, not of the stored value: a file's 2 under a
// default of 1.5 is still read with GetDouble. The pointer refers into the entry, so it must not
// be kept across changes.
const Json* Settings::Find(const std::string& key, Kind getterKind) const {
  const auto found = entries_.find(key);
  if (found == entries_.end() || KindOf(found->second.defaultValue) != getterKind) {
    log::Error("setting '{}' is not declared for this getter", key);
    assert(!"setting read that was never declared with this type");
    return nullptr;
  }
  const Entry& entry = found->second;
  if (!entry.overrideValue.is_null()) return &entry.overrideValue;
  if (!entry.fileValue.is_null()) return &entry.fileValue;
  return &entry.defaultValue;
}

std::string Settings::GetString(const std::string& key) const {
  const Json* value = Find(key, Kind::String);
  return value ? value->get<std::string>() : std::string();
}

int Settings::GetInt(const std::string& key) const {
  const Json* value = Find(key, Kind::Integer);
  return value ? value->get<int>() : 0;
}

double Settings::GetDouble(const std::string& key) const {
  const Json* value = Find(key, Kind::Number);
  return value ? value->get<double>() : 0.0;
}

bool Settings::GetBool(const std::string& key) const {
  const Json* value = Find(key, Kind::Bool);
  return value ? value->get<bool>() : false;
}

}  // namespace engine
