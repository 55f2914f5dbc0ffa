// The one reader of the configuration text: lines, their tokens, and sections of tagged values.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "vandix/sdk/mtx.h"

inline constexpr char kConfigPath[] = "/integrated.txt";
inline constexpr char kEndTag[] = "<END>";
inline constexpr size_t kLongestToken = 255;

// One line and its first tokens, as views into the text. Tokens beyond `count` are empty.
struct ConfigLine {
  explicit ConfigLine(const char* start);

  std::string_view tag() const { return tokens[0]; }
  bool isBlankOrComment() const { return count == 0 || tag().starts_with('#'); }

  // Both quote the line. The report is made once, however often the line is read.
  void report(const std::string& problem) const;
  [[noreturn]] void panic(const std::string& problem) const;

  // Panics if one of the first `howMany` tokens is longer than any may be.
  void checkTokens(int howMany) const;

  std::string_view text;
  std::string_view tokens[11];
  int count = 0;
};

// Reads like atoi, but gives nothing for a number that does not fit an int.
std::optional<int> wholeNumber(std::string_view token);

// Visits the lines from `text` on, blank ones and comments aside, until `visit` returns false.
void forEachLine(const char* text, const std::function<bool(const ConfigLine&)>& visit);

// What a tag does with its line. `apply` may count on `values` tokens behind the tag; it returns
// false, having changed nothing, if one of them is out of range.
struct TagRule {
  int values;
  std::function<bool(const ConfigLine&)> apply;
};

struct Tag {
  std::string_view name;
  TagRule rule;
};

// Applies a section's lines, up to its <END>. A line with too few, too long or impossible values is
// reported and ignored. An unknown tag is reported with `unknownTagFormat`.
void parseSection(const char* body, const char* unknownTagFormat, size_t longestToken,
                  std::initializer_list<Tag> tags);

// The forms that values take.
namespace value {

TagRule ignored();
TagRule flag(u8& target);
TagRule numbers(int howMany, const std::function<void(std::span<const int>)>& apply);
TagRule count(int& target);
TagRule size(int& width, int& height);
TagRule position(Vec& target, std::optional<f32> z = {});
TagRule scale(f32& target);
TagRule color(u32& target);  // RRGGBBAA; stays as it is if there are no hexadecimal digits
TagRule word(const std::function<void(std::string_view)>& apply);
TagRule word(std::span<char> target);
TagRule text(std::span<char> target);  // all behind the tag, with its leading blank

}  // namespace value
