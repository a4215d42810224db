#pragma once

namespace brimlo {

// Where a call was written (file, line, function), for log lines that point at the caller: a
// parameter `CallSite where = CallSite::Here()` takes it from the call. Built on the compilers' own
// builtins, which every compiler of the build has (not all have std::source_location yet).
struct CallSite {
  const char* file;
  int line;
  const char* function;

  static constexpr CallSite Here(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                                 const char* function = __builtin_FUNCTION()) {
    return {file, line, function};
  }
};

}  // namespace brimlo
