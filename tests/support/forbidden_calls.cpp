/*
 * Searches source files for patterns in their code while ignoring comments. ForbiddenCalls takes
 * the sorted files from SourceFiles, drops the skipped folders, and blanks the comments of each
 * remaining file with WithoutComments. It then walks the blanked and the original text line by
 * line together, matching on the first and reporting the second. This works because blanking keeps
 * every line break in place.
 */
#include "support/forbidden_calls.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "support/forbidden_includes.h"

namespace brimlo::testing {
namespace {

bool IsIdentifierChar(char c) {
  // isalnum is undefined for negative values, which a plain char can hold for bytes outside ASCII.
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The position just past the literal that opens at `at` ('"' or '\''), escapes included.
std::size_t PastQuoted(const std::string& text, std::size_t at) {
  const char quote = text[at];
  // An escape takes two steps, so in '\'' the position goes from 1 to 3, the real closing quote,
  // and 4 is returned. A line break also ends the literal, which keeps a stray quote from
  // swallowing the rest of the file.
  std::size_t i = at + 1;
  while (i < text.size() && text[i] != quote && text[i] != '\n') i += text[i] == '\\' ? 2 : 1;
  return std::min(i + 1, text.size());
}

// The position just past the raw string R"delimiter( ... )delimiter" whose quote is at `at`.
std::size_t PastRawString(const std::string& text, std::size_t at) {
  const std::size_t open = text.find('(', at);
  if (open == std::string::npos) return text.size();
  // For R"x(a)x" the delimiter is "x" and the closing text is )x", so quotes inside the raw string
  // don't end it.
  const std::string closing = ")" + text.substr(at + 1, open - at - 1) + "\"";
  const std::size_t close = text.find(closing, open);
  return close == std::string::npos ? text.size() : close + closing.size();
}

void Blank(std::string& text, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i)
    if (text[i] != '\n') text[i] = ' ';
}

bool IsSkipped(const std::filesystem::path& relative, const std::vector<std::filesystem::path>& skipped) {
  return std::any_of(skipped.begin(), skipped.end(), [&](const std::filesystem::path& folder) {
    // Compares whole path parts: "platform" covers "platform/log.h" but not "platform_old/log.h".
    const auto [end, unused] = std::mismatch(folder.begin(), folder.end(), relative.begin(), relative.end());
    return end == folder.end();
  });
}

}  // namespace

std::string WithoutComments(const std::string& source) {
  std::string code = source;
  std::size_t i = 0;
  // Each branch moves i past a whole comment or literal. That is why "//" inside a string is not
  // taken for a comment, nor a quote inside a comment for a string.
  while (i < code.size()) {
    const char c = code[i];
    const char next = i + 1 < code.size() ? code[i + 1] : '\0';
    const char before = i > 0 ? code[i - 1] : '\0';
    if (c == '/' && next == '/') {
      const std::size_t end = std::min(code.find('\n', i), code.size());
      Blank(code, i, end);
      i = end;
    } else if (c == '/' && next == '*') {
      const std::size_t close = code.find("*/", i + 2);
      // A comment that is never closed runs to the end of the text.
      const std::size_t end = close == std::string::npos ? code.size() : close + 2;
      Blank(code, i, end);
      i = end;
    } else if (c == '"' && before == 'R') {
      // Tested before ordinary strings, as a raw string may hold quotes, backslashes and line
      // breaks that PastQuoted would misread.
      i = PastRawString(code, i);
    } else if (c == '"' || (c == '\'' && !IsIdentifierChar(before))) {
      // A quote after a digit is a digit separator (1'000), not a character literal.
      i = PastQuoted(code, i);
    } else {
      ++i;
    }
  }
  return code;
}

std::vector<std::string> ForbiddenCalls(const std::filesystem::path& folder,
                                        const std::vector<std::string>& patterns,
                                        const std::vector<std::filesystem::path>& skipped) {
  std::vector<std::regex> expressions;
  // Compiled once for all files; a malformed pattern throws std::regex_error here.
  for (const std::string& pattern : patterns) expressions.emplace_back(pattern);
  std::vector<std::string> offending;
  for (const auto& file : SourceFiles(folder)) {
    const std::filesystem::path relative = std::filesystem::relative(file, folder);
    if (IsSkipped(relative, skipped)) continue;
    std::ifstream in(file);
    const std::string source{std::istreambuf_iterator<char>(in), {}};
    std::istringstream code(WithoutComments(source));
    std::istringstream original(source);
    std::string line, originalLine;
    // Both streams advance together, so number is right for either text.
    for (int number = 1; std::getline(code, line) && std::getline(original, originalLine); ++number) {
      const bool forbidden =
          std::any_of(expressions.begin(), expressions.end(),
                      [&](const std::regex& expression) { return std::regex_search(line, expression); });
      // A line that matches several patterns is still reported once.
      if (forbidden)
        offending.push_back(relative.string() + ":" + std::to_string(number) + ": " + originalLine);
    }
  }
  return offending;
}

}  // namespace brimlo::testing
