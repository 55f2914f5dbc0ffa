// A line of the CONTENTS section, and the rating that decides whether its content may be shown.
#pragma once

#include "parvista/menu/democontents.h"
#include "parvista/menu/section.h"

// The tokens of a content line.
enum ContentField {
  FIELD_TYPE,
  FIELD_FOLDER,
  FIELD_IMAGE,
  FIELD_ARGUMENT,
  FIELD_SCREENSHOT,
  FIELD_MEMORY_CARD,
  FIELD_TIME_LIMIT,
  FIELD_FORCE_RESET,
  FIELD_PEGI,
  FIELD_USK,
  FIELD_PROBABILITY,
  FIELD_COUNT,
};

// Whether the line begins with a type tag.
bool isContentLine(const ConfigLine& line);

// The grade of a PEGI or USK tag, from 0 to 4. Any other tag is reported and gives -1.
int decideRating(std::string_view rating);

// The grade of the tag that counts in this country. Panics if the line lacks a field.
int rateContentLine(const ConfigLine& line, int countryCode);

// Fills the record from a content line, the DEFAULT section and the record's own three sections,
// and returns 1; or returns 0 for a content rated above `ratingGrade`. Panics over a malformed
// line.
u8 initDemoContents(DemoContents* dc, const char* line, int countryCode, int ratingGrade);
