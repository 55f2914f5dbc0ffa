/*
 * Finds line boundaries with strcspn, which also stops at the closing NUL, so a search that finds
 * nothing rests on the end of the text.
 */
#include "parvista/menu/util.h"

#include <cstring>

namespace {

const char* behind(char wanted, const char* found) { return *found == wanted ? found + 1 : found; }

}  // namespace

std::string_view lineAt(const char* line) { return {line, std::strcspn(line, "\r\n")}; }

const char* skipTag(const char* line) { return behind('>', line + std::strcspn(line, ">\r\n")); }

const char* getNextLinePtr(const char* line) {
  return behind('\n', line + std::strcspn(line, "\n"));
}

bool copyText(std::span<char> dest, std::string_view text) {
  // One byte is kept for the NUL, so dest must hold at least one.
  const size_t copied = text.copy(dest.data(), dest.size() - 1);
  dest[copied] = '\0';
  return copied == text.size();
}

bool sgets(std::span<char> dest, const char* src) { return copyText(dest, lineAt(src)); }
