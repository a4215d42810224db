#pragma once
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/platform/json_parse.h"

// Plain records declare their fields once, and reading and writing both walk that list:
//   struct BoosterData {
//     int32_t id = 0;
//     int32_t qty = 0;
//     template <class V> void Fields(V& v) { v("id", id); v("qty", qty); }
//   };
// Field types: bool, integers, float, double, std::string, enums (as their integer value),
// std::vector of any of these, and nested records.
namespace engine::json {

namespace detail {
struct FieldProbe {
  template <class F>
  void operator()(std::string_view, F&) {}
};
}  // namespace detail

template <class T>
concept Record = std::is_class_v<T> && requires(T& record, detail::FieldProbe& probe) {
  record.Fields(probe);
};

// Reads a record leniently: keys match field names without regard to ASCII letter case, unknown
// keys are ignored, a missing key keeps the field's current value and of repeated keys the last
// wins. Any type mismatch (a fraction or out-of-range number in an integer field, a string for a
// number, ...) fails the whole read with a warning naming the field, and leaves `out` untouched.
// (The parsed form is a template only so that text arguments never convert to a Value.)
template <Record T, std::same_as<Value> V>
bool ReadRecord(const V& value, T& out);
template <Record T>
bool ReadRecord(std::string_view text, T& out);

// Reads a record field by field, for records where one damaged field must not cost the others.
// Keys match as for ReadRecord, but a field that cannot be read keeps its current value and a list
// element that cannot be read in full is left out, each with a warning naming it; nested records
// are read field by field too. Gives the paths of what was not read ("gold", "boosterDatas[1]"),
// or nullopt, leaving `out` untouched, when the value (or text) is no object.
using UnreadPaths = std::vector<std::string>;
template <Record T, std::same_as<Value> V>
std::optional<UnreadPaths> ReadRecordFieldByField(const V& value, T& out);
template <Record T>
std::optional<UnreadPaths> ReadRecordFieldByField(std::string_view text, T& out);

// The record as an object with its keys in the order of Fields.
template <Record T>
Value ToJson(const T& record);
// The same as text without whitespace; invalid UTF-8 in strings is replaced, never thrown on.
template <Record T>
std::string WriteRecord(const T& record);

namespace detail {

const Value* FindKeyIgnoringCase(const Value& object, std::string_view name);
// "boosterDatas" + "[2].qty" -> "boosterDatas[2].qty"; "[2]" + "qty" -> "[2].qty"; "" + "qty" -> "qty".
std::string JoinPath(std::string_view head, const std::string& tail);
void LogUnreadable(const std::string& path);
void LogFieldKept(const std::string& path);
void LogElementLeftOut(const std::string& path);
// The float's shortest decimal form as a double, so 0.1f is written as 0.1.
double ShortestDouble(float value);

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
inline constexpr bool kUnsupported = false;

template <class I>
bool ReadInteger(const Value& value, I& out) {
  if (!value.is_number_integer()) return false;
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (!std::in_range<I>(number)) return false;
    out = static_cast<I>(number);
  } else {
    const auto number = value.get<std::int64_t>();
    if (!std::in_range<I>(number)) return false;
    out = static_cast<I>(number);
  }
  return true;
}

template <Record T>
bool ReadFields(const Value& object, T& out, std::string& failedPath);

// On a mismatch inside a list or nested record, failedPath names the field below this value.
template <class F>
bool ReadValue(const Value& value, F& out, std::string& failedPath) {
  if constexpr (std::is_same_v<F, bool>) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
  } else if constexpr (std::is_enum_v<F>) {
    std::underlying_type_t<F> raw{};
    if (!ReadInteger(value, raw)) return false;
    out = static_cast<F>(raw);
    return true;
  } else if constexpr (std::is_integral_v<F>) {
    return ReadInteger(value, out);
  } else if constexpr (std::is_floating_point_v<F>) {
    if (!value.is_number()) return false;
    const auto number = value.get<double>();
    if (number > std::numeric_limits<F>::max() || number < std::numeric_limits<F>::lowest()) return false;
    out = static_cast<F>(number);
    return true;
  } else if constexpr (std::is_same_v<F, std::string>) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
  } else if constexpr (IsVector<F>::value) {
    if (!value.is_array()) return false;
    F items;
    items.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      typename F::value_type item{};
      if (!ReadValue(value[i], item, failedPath)) {
        failedPath = JoinPath("[" + std::to_string(i) + "]", failedPath);
        return false;
      }
      items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
  } else if constexpr (Record<F>) {
    return value.is_object() && ReadFields(value, out, failedPath);
  } else {
    static_assert(kUnsupported<F>, "unsupported record field type");
  }
}

class FieldReader {
 public:
  FieldReader(const Value& object, std::string& failedPath) : object_(object), failedPath_(failedPath) {}
  bool failed() const { return failed_; }

  template <class F>
  void operator()(std::string_view name, F& field) {
    if (failed_) return;
    const Value* value = FindKeyIgnoringCase(object_, name);
    if (value == nullptr) return;
    if (!ReadValue(*value, field, failedPath_)) {
      failedPath_ = JoinPath(name, failedPath_);
      failed_ = true;
    }
  }

 private:
  const Value& object_;
  std::string& failedPath_;
  bool failed_ = false;
};

template <Record T>
bool ReadFields(const Value& object, T& out, std::string& failedPath) {
  FieldReader reader(object, failedPath);
  out.Fields(reader);
  return !reader.failed();
}

template <class F>
void ReadValueFieldByField(const Value& value, F& out, const std::string& path, UnreadPaths& unread);

class FieldByFieldReader {
 public:
  FieldByFieldReader(const Value& object, const std::string& path, UnreadPaths& unread)
      : object_(object), path_(path), unread_(unread) {}

  template <class F>
  void operator()(std::string_view name, F& field) {
    const Value* value = FindKeyIgnoringCase(object_, name);
    if (value != nullptr) ReadValueFieldByField(*value, field, JoinPath(path_, std::string(name)), unread_);
  }

 private:
  const Value& object_;
  const std::string& path_;
  UnreadPaths& unread_;
};

// List elements are read whole: half an element (a booster entry without its id) would be worse
// than none.
template <class F>
void ReadValueFieldByField(const Value& value, F& out, const std::string& path, UnreadPaths& unread) {
  if constexpr (Record<F>) {
    if (value.is_object()) {
      FieldByFieldReader reader(value, path, unread);
      out.Fields(reader);
      return;
    }
  } else if constexpr (IsVector<F>::value) {
    if (value.is_array()) {
      F items;
      for (std::size_t i = 0; i < value.size(); ++i) {
        typename F::value_type item{};
        std::string below;
        if (ReadValue(value[i], item, below)) {
          items.push_back(std::move(item));
        } else {
          unread.push_back(path + "[" + std::to_string(i) + "]");
          LogElementLeftOut(JoinPath(unread.back(), below));
        }
      }
      out = std::move(items);
      return;
    }
  } else {
    // A scalar is only written when it reads.
    std::string below;
    if (ReadValue(value, out, below)) return;
  }
  unread.push_back(path);
  LogFieldKept(path);
}

template <class F>
Value WriteValue(const F& field) {
  if constexpr (std::is_enum_v<F>) {
    return Value(static_cast<std::underlying_type_t<F>>(field));
  } else if constexpr (std::is_same_v<F, float>) {
    return Value(ShortestDouble(field));
  } else if constexpr (std::is_arithmetic_v<F> || std::is_same_v<F, std::string>) {
    return Value(field);
  } else if constexpr (IsVector<F>::value) {
    Value items = Value::array();
    for (const auto& item : field) items.push_back(WriteValue<typename F::value_type>(item));
    return items;
  } else if constexpr (Record<F>) {
    return ToJson(field);
  } else {
    static_assert(kUnsupported<F>, "unsupported record field type");
  }
}

class FieldWriter {
 public:
  explicit FieldWriter(Value& object) : object_(object) {}

  template <class F>
  void operator()(std::string_view name, const F& field) {
    object_[std::string(name)] = WriteValue(field);
  }

 private:
  Value& object_;
};

}  // namespace detail

// The value of an object's key, matched as record fields match theirs (ASCII letter case aside, the
// last of repeated keys), or nullptr: for the parts of a document that are no plain record.
inline const Value* FindKey(const Value& object, std::string_view name) {
  return detail::FindKeyIgnoringCase(object, name);
}

template <Record T, std::same_as<Value> V>
bool ReadRecord(const V& value, T& out) {
  if (!value.is_object()) {
    detail::LogUnreadable("");
    return false;
  }
  T copy = out;
  std::string failedPath;
  if (!detail::ReadFields(value, copy, failedPath)) {
    detail::LogUnreadable(failedPath);
    return false;
  }
  out = std::move(copy);
  return true;
}

template <Record T>
bool ReadRecord(std::string_view text, T& out) {
  const auto value = ParseLimited(text);
  return value.has_value() && ReadRecord(*value, out);
}

template <Record T, std::same_as<Value> V>
std::optional<UnreadPaths> ReadRecordFieldByField(const V& value, T& out) {
  if (!value.is_object()) {
    detail::LogUnreadable("");
    return std::nullopt;
  }
  UnreadPaths unread;
  detail::ReadValueFieldByField(value, out, "", unread);
  return unread;
}

template <Record T>
std::optional<UnreadPaths> ReadRecordFieldByField(std::string_view text, T& out) {
  const auto value = ParseLimited(text);
  if (!value.has_value()) return std::nullopt;
  return ReadRecordFieldByField(*value, out);
}

template <Record T>
Value ToJson(const T& record) {
  Value object = Value::object();
  detail::FieldWriter writer(object);
  // Fields only hands the writer const references, so the record is never changed.
  const_cast<T&>(record).Fields(writer);
  return object;
}

template <Record T>
std::string WriteRecord(const T& record) {
  return ToJson(record).dump(-1, ' ', false, Value::error_handler_t::replace);
}

}  // namespace engine::json
