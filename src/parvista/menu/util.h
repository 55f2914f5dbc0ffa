// Lines of text. A line ends at a carriage return, a line feed or the end of the text, and none of
// these functions looks beyond the end of the text.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>

using std::max;
using std::min;

// The line at `line`, without its end.
std::string_view lineAt(const char* line);

// Just behind the line's first ">", or its end if it has none.
const char* skipTag(const char* line);

// Just behind the next line feed, or the end of the text.
const char* getNextLinePtr(const char* line);

// Both copy as much as fits before a closing NUL, and return whether that was all.
bool copyText(std::span<char> dest, std::string_view text);
bool sgets(std::span<char> dest, const char* src);
