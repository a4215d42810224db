#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The game's settings in three layers: built-in defaults, a JSON settings file, and command-line
// overrides; an override beats the file, which beats the default. Every key is declared with a
// default first, and each layer's value must have the default's JSON type (an integer is accepted
// for a fractional default). Values may be secrets: log lines name keys, never values.
// Set up on one thread before use; the getters are then safe from any thread.
class Settings {
 public:
  void SetDefault(const std::string& key, nlohmann::json value);
  // Reads a JSON object of key -> value. A missing file is an error only when required. A file that
  // cannot be used logs one line naming it and why (an error when required, else a warning) and
  // leaves the lower layer whole; an unknown key or a value of the wrong type logs a warning and
  // leaves the lower layer for that key. Returns false when the file was required but missing, or
  // could not be used.
  bool LoadFile(const std::filesystem::path& path, bool required);
  // The text of a settings file, named by `source` in log lines: an empty string when it was taken,
  // else why it cannot be used (nothing of it is then taken).
  std::string LoadText(std::string_view text, std::string_view source);
  // Returns false (with a warning) for an unknown key or a value of the wrong type.
  bool SetOverride(const std::string& key, nlohmann::json value);

  // Asking for an undeclared key, or with the wrong getter, is a programmer error: it asserts, and
  // in release builds logs an error and gives "", 0, 0.0 or false.
  std::string GetString(const std::string& key) const;
  int GetInt(const std::string& key) const;
  double GetDouble(const std::string& key) const;
  bool GetBool(const std::string& key) const;

 private:
  struct Entry {
    nlohmann::json defaultValue;
    nlohmann::json fileValue;      // null when the file has no usable value
    nlohmann::json overrideValue;  // null when not overridden
  };
  // The entry for a key from outside, or nullptr after logging why it cannot take the value.
  Entry* Accept(const std::string& key, const nlohmann::json& value, std::string_view source);
  enum class Kind { String, Integer, Number, Bool, Unsupported };
  static Kind KindOf(const nlohmann::json& value);  // Integer only for values that fit an int
  // The winning value of a key, or nullptr (after asserting) when the getter does not fit it.
  const nlohmann::json* Find(const std::string& key, Kind getterKind) const;

  std::map<std::string, Entry> entries_;
};

}  // namespace engine
