/*
 * Narrows the console's language to those with a manual code; Dutch becomes English before kCodes
 * is indexed, as the table has no entry for it.
 */
#include "parvista/menu/language.h"

std::optional<u8> getMenuLanguage() {
  const u8 language = OSGetLanguage();
  if (language == OS_LANG_DUTCH) return OS_LANG_ENGLISH;
  if (language < OS_LANG_COUNT) return language;
  OSReport("Unknown language.\n");
  return std::nullopt;
}

const char* getManualLanguageCode() {
  constexpr const char* kCodes[] = {"en", "de", "fr", "es", "it"};
  return kCodes[getMenuLanguage().value_or(OS_LANG_ENGLISH)];
}
