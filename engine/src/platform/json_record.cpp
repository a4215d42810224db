/*
 * Helpers for reading JSON records: they find a field by name, build the path that names it in
 * messages, log what became of a value that did not fit, and turn a float into the double with the
 * same short decimal text. They share no state.
 */
#include "engine/platform/json_record.h"

#include <charconv>

#include "engine/platform/log.h"

namespace engine::json::detail {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

// The object must be a JSON object, or get_ref throws. The loop does not stop at a match, so with
// both "Name" and "name" the later one wins.
const Value* FindKeyIgnoringCase(const Value& object, std::string_view name) {
  const Value* found = nullptr;
  for (const auto& [key, value] : object.get_ref<const Value::object_t&>()) {
    if (EqualsIgnoringCase(key, name)) found = &value;
  }
  return found;
}

std::string JoinPath(std::string_view head, const std::string& tail) {
  // "items" and "[2]" give "items[2]", "pos" and "x" give "pos.x"; an empty side adds no dot.
  if (tail.empty()) return std::string(head);
  if (head.empty()) return tail;
  if (tail.front() == '[') return std::string(head) + tail;
  return std::string(head) + "." + tail;
}

void LogUnreadable(const std::string& path) {
  if (path.empty()) {
    log::Warning("JSON record is not an object; it was not read");
  } else {
    log::Warning("JSON record field '{}' has the wrong type or is out of range; the record was not read",
                 path);
  }
}

void LogFieldKept(const std::string& path) {
  log::Warning("JSON record field '{}' has the wrong type or is out of range; it keeps its value", path);
}

void LogElementLeftOut(const std::string& path) {
  log::Warning("JSON record list element '{}' has the wrong type or is out of range; it is left out", path);
}

// A plain cast of 0.1f gives 0.10000000149011612; going through its shortest text "0.1" gives 0.1.
double ShortestDouble(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double result = value;
  std::from_chars(text, written.ptr, result);
  return result;
}

}  // namespace engine::json::detail
