/*
 * Turns configuration text into typed values. forEachLine splits the text into lines and tokens,
 * and parseSection looks up each line's first token among the caller's tags and lets the rule
 * found there store the values. The functions in `value` build those rules around the caller's
 * variables, which must therefore outlive the parsing. Bad lines are reported and skipped, and the
 * rest of the section still applies.
 */
#include "parvista/menu/section.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "parvista/menu/util.h"
#include "vandix/sdk/os.h"

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr size_t kLongestQuote = 160;

// The DEFAULT section is read once for every content.
std::set<std::string> s_reported;

std::string describe(const ConfigLine& line, const std::string& problem) {
  return std::string(kConfigPath) + ": " + problem + ": " +
         std::string(line.text.substr(0, kLongestQuote)) +
         (line.text.size() > kLongestQuote ? "..." : "");
}

// Returns what is wrong with the line, or null.
const char* applyRule(const TagRule& rule, const ConfigLine& line, size_t longestToken) {
  // The count includes the tag itself: a rule with 2 values needs 3 tokens, so a count of 2 is too
  // few.
  if (line.count <= rule.values) return "a value is missing";
  for (const std::string_view token : std::span(line.tokens).subspan(1, rule.values)) {
    if (token.size() > longestToken) return "a value is too long";
  }
  return rule.apply(line) ? nullptr : "a number is out of range";
}

// For the rules that cannot fail.
TagRule always(int values, const std::function<void(const ConfigLine&)>& apply) {
  // `apply` is captured by copy, since the rule is called after this function has returned.
  return {values, [=](const ConfigLine& line) {
            apply(line);
            return true;
          }};
}

}  // namespace

ConfigLine::ConfigLine(const char* start) : text(lineAt(start)) {
  size_t begin = text.find_first_not_of(kBlanks);
  // Tokens beyond the array are dropped here but remain part of `text`.
  while (begin != text.npos && count < std::ssize(tokens)) {
    const size_t end = text.find_first_of(kBlanks, begin);
    // For the last token on a line `end` is npos. substr then stops at the end of the text, and
    // the next search from npos finds nothing, which ends the loop.
    tokens[count++] = text.substr(begin, end - begin);
    begin = text.find_first_not_of(kBlanks, end);
  }
}

void ConfigLine::report(const std::string& problem) const {
  // The set holds the full message, so the same line with another problem is still reported.
  const auto [message, isNew] = s_reported.insert(describe(*this, problem));
  if (isNew) OSReport("%s\n", message->c_str());
}

void ConfigLine::panic(const std::string& problem) const {
  OS_PANIC("%s", describe(*this, problem).c_str());
}

void ConfigLine::checkTokens(int howMany) const {
  // howMany may not exceed the size of the token array.
  for (const std::string_view token : std::span(tokens).first(howMany)) {
    if (token.size() > kLongestToken) panic("a token is longer than 255 characters");
  }
}

std::optional<int> wholeNumber(std::string_view token) {
  // "12px" gives 12 and "abc" gives 0. A number too long even for long long is clamped to its
  // limit, which the range test then rejects.
  const long long number = std::strtoll(std::string(token).c_str(), nullptr, 10);
  if (number < INT_MIN || number > INT_MAX) return std::nullopt;
  return static_cast<int>(number);
}

void forEachLine(const char* text, const std::function<bool(const ConfigLine&)>& visit) {
  for (; *text; text = getNextLinePtr(text)) {
    const ConfigLine line(text);
    if (!line.isBlankOrComment() && !visit(line)) return;
  }
}

void parseSection(const char* body, const char* unknownTagFormat, size_t longestToken,
                  std::initializer_list<Tag> tags) {
  forEachLine(body, [&](const ConfigLine& line) {
    // Without an end tag the section runs on to the end of the text.
    if (line.tag() == kEndTag) return false;

    const Tag* tag = std::ranges::find(tags, line.tag(), &Tag::name);
    if (tag == tags.end()) {
      // The format must hold exactly one %s, for the tag.
      OSReport(unknownTagFormat, std::string(line.tag()).c_str());
    } else if (const char* problem = applyRule(tag->rule, line, longestToken)) {
      line.report(std::string(problem) + ", so the line is ignored");
    }
    return true;
  });
}

namespace value {

// Asks for 0 values, so the line passes with any number of tokens behind the tag.
TagRule ignored() {
  return always(0, [](const ConfigLine&) {});
}

TagRule flag(u8& target) {
  // Presence alone sets the flag and no value can clear it, so the caller must set the starting
  // value.
  return always(0, [&](const ConfigLine&) { target = 1; });
}

TagRule numbers(int howMany, const std::function<void(std::span<const int>)>& apply) {
  return {howMany, [=](const ConfigLine& line) {
            // All numbers are converted before the first is stored. If the height in a size is out
            // of range, the width keeps its old value too.
            std::vector<int> found;
            for (int i = 1; i <= howMany; ++i) {
              const std::optional<int> number = wholeNumber(line.tokens[i]);
              if (!number) return false;
              found.push_back(*number);
            }
            apply(found);
            return true;
          }};
}

TagRule count(int& target) {
  return numbers(1, [&](std::span<const int> n) { target = n[0]; });
}

TagRule size(int& width, int& height) {
  return numbers(2, [&](std::span<const int> n) {
    width = n[0];
    height = n[1];
  });
}

TagRule position(Vec& target, std::optional<f32> z) {
  // z is captured by copy, because the parameter is gone when the rule runs. Without a z, the
  // target keeps the one that it has at that moment.
  return numbers(2, [&target, z](std::span<const int> n) {
    target = {f32(n[0]), f32(n[1]), z.value_or(target.z)};
  });
}

TagRule scale(f32& target) {
  return {1, [&](const ConfigLine& line) {
            const double number = std::strtod(std::string(line.tokens[1]).c_str(), nullptr);
            // Overflow gives infinity, which fails here, and so does NaN, as its comparisons are
            // false. A token without a number gives 0, which is stored.
            const bool fits = std::abs(number) <= FLT_MAX;
            if (fits) target = f32(number);
            return fits;
          }};
}

TagRule color(u32& target) {
  return {1, [&](const ConfigLine& line) {
            const std::string digits(line.tokens[1]);
            char* end;
            const long long number = std::strtoll(digits.c_str(), &end, 16);
            // The range spans signed and unsigned 32-bit values: FF0000FF fits as it is, and -1
            // becomes FFFFFFFF. Nine significant digits are rejected.
            const bool fits = number >= INT32_MIN && number <= UINT32_MAX;
            // If strtoll consumed nothing, `end` is still at the start. The line then counts as
            // good but changes nothing.
            if (fits && end != digits.c_str()) target = u32(number);
            return fits;
          }};
}

TagRule word(const std::function<void(std::string_view)>& apply) {
  return always(1, [=](const ConfigLine& line) { apply(line.tokens[1]); });
}

TagRule word(std::span<char> target) {
  return word([=](std::string_view token) { copyText(target, token); });
}

TagRule text(std::span<char> target) {
  // Asks for 0 values, so the text may be empty and its words escape the limit on token length.
  return always(0, [=](const ConfigLine& line) {
    if (!sgets(target, skipTag(line.text.data())))
      line.report("the text is too long, so it is cut");
  });
}

}  // namespace value
