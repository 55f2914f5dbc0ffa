/*
 * Turns one line of configuration text into a filled content record, or turns the content down by
 * its rating. initDemoContents splits the line, and rateContentLine checks the fields and finds
 * the grade; the copying and converting that follows relies on those checks. Layout and free texts
 * come last, so readMe_ptr and notification_ptr must point to text before a content that may be
 * shown gets here.
 */
#include "parvista/menu/contentline.h"

#include <cstring>

#include "parvista/menu/config.h"
#include "parvista/menu/layout.h"
#include "parvista/menu/util.h"
#include "vandix/sdk/os.h"

namespace {

struct TypeTag {
  std::string_view name;
  ContentType type;
  bool violent = false;
};

constexpr TypeTag kTypeTags[] = {
    {"<GAME>", CONTENT_GAME}, {"<MOVIE>", CONTENT_MOVIE}, {"<V_MOVIE>", CONTENT_MOVIE, true},
    {"<CM>", CONTENT_CM},     {"<NEWS>", CONTENT_NEWS},   {"<SCHEDULE>", CONTENT_SCHEDULE},
};

constexpr struct {
  std::string_view name;
  int grade;
} kRatingTags[] = {
    {"PEGI3+", 0},  {"PEGI4+", 0},  {"PEGI6+", 1},  {"PEGI7+", 1},    {"PEGI11+", 2},
    {"PEGI12+", 2}, {"PEGI15+", 3}, {"PEGI16+", 3}, {"PEGI18+", 4},   {"USK_EVERYONE", 0},
    {"USK_6", 1},   {"USK_12", 2},  {"USK_16", 3},  {"USK_ADULT", 4},
};

// The folder's limit comes from the shortest buffer that a path is built in, the movie's.
constexpr size_t kLongestField[FIELD_COUNT] = {63, 245, 255, 255, 255, 63, 63, 63, 63, 63, 63};
// Two slashes and the terminator take 3 bytes: 245 + 255 + 3 = 503, within the 512 of texturePath.
static_assert(kLongestField[FIELD_FOLDER] + kLongestField[FIELD_SCREENSHOT] + sizeof "//" <=
              sizeof DemoContents::texturePath);

const TypeTag* findTypeTag(const ConfigLine& line) {
  const TypeTag* tag = std::ranges::find(kTypeTags, line.tag(), &TypeTag::name);
  return tag == std::end(kTypeTags) ? nullptr : tag;
}

std::string fieldName(int field) { return "field " + std::to_string(field + 1); }

void checkFields(const ConfigLine& line) {
  // Comes first, because the loop below and the callers index the tokens up to FIELD_COUNT.
  // Further tokens are no error.
  if (line.count < FIELD_COUNT) line.panic("a content line needs 11 fields");
  for (int field = 0; field < FIELD_COUNT; ++field) {
    if (line.tokens[field].size() <= kLongestField[field]) continue;
    line.panic(fieldName(field) + " is longer than " + std::to_string(kLongestField[field]) +
               " characters");
  }
}

// Only the last field may go on behind its digits, as in "30%": no field is left to be misread.
int numberField(const ConfigLine& line, ContentField field) {
  const std::string_view token = line.tokens[field];
  std::string_view digits = token.substr(token[0] == '-' || token[0] == '+');
  if (field == FIELD_PROBABILITY) digits = digits.substr(0, 1);
  const std::optional<int> number = wholeNumber(token);
  // A bare sign leaves no digits, and find_first_not_of finds nothing wrong with an empty string,
  // hence the separate test. "+60" passes; "60m" passes only as the probability.
  if (!number || digits.empty() || digits.find_first_not_of("0123456789") != digits.npos) {
    line.panic(fieldName(field) + " is not a 32-bit number");
  }
  return *number;
}

// A free text stops at the first "<END>", even within a line.
void copyFreeText(std::span<char> dest, const char* body, const char* kind, const char* folder) {
  const char* end = std::strstr(body, kEndTag);
  if (!copyText(dest, end ? std::string_view(body, end) : body)) {
    OSReport("%s: the %s text of %s is too long, so it is cut\n", kConfigPath, kind, folder);
  }
}

}  // namespace

bool isContentLine(const ConfigLine& line) { return findTypeTag(line) != nullptr; }

int decideRating(std::string_view rating) {
  for (const auto& [name, grade] : kRatingTags) {
    if (name == rating) return grade;
  }
  OSReport("Caution! Unexpected rating tag!\n");
  return -1;
}

int rateContentLine(const ConfigLine& line, int countryCode) {
  checkFields(line);
  // A line with PEGI16+ and USK_12 has grade 2 in Germany and grade 3 elsewhere, so under a limit
  // of 2 only Germany shows it.
  return decideRating(line.tokens[countryCode == kCountryGermany ? FIELD_USK : FIELD_PEGI]);
}

u8 initDemoContents(DemoContents* dc, const char* line, int countryCode, int ratingGrade) {
  const ConfigLine parsed(line);
  const auto& fields = parsed.tokens;
  const int grade = rateContentLine(parsed, countryCode);

  // The folder has to be in the record before ContentPath reads it from there for the screenshot.
  copyText(dc->folder, fields[FIELD_FOLDER]);
  copyText(dc->qvbArg, fields[FIELD_ARGUMENT]);
  dc->timelimit = numberField(parsed, FIELD_TIME_LIMIT);
  dc->probability = numberField(parsed, FIELD_PROBABILITY);
  // A content turned down here has had its folder, argument, time limit and probability written,
  // and nothing else. A malformed number therefore panics for it too.
  if (grade > ratingGrade) return 0;

  dc->rating = grade;
  copyText(dc->texturePath, ContentPath(dc, std::string(fields[FIELD_SCREENSHOT]).c_str()).text);
  // The slash, up to 255 characters and the terminator just fill the 257 bytes of qvbPath.
  copyText(dc->qvbPath, "/" + std::string(fields[FIELD_IMAGE]));
  dc->memCardEnable = fields[FIELD_MEMORY_CARD] == "ON";
  dc->forceReset = fields[FIELD_FORCE_RESET] == "ON";
  if (const TypeTag* tag = findTypeTag(parsed)) {
    dc->type = tag->type;
    dc->violence_flag = tag->violent;
  }

  dc->currentFrame = 0;
  dc->texReady_flag = dc->pkgImageReady_flag = dc->pkgImageLoading_flag = 0;
  dc->bannerReady_flag = dc->bannerOpened_flag = dc->qvbOpened_flag = 0;

  // The layout may set these three, and needs the type.
  dc->useRatingBitmap_flag = dc->useGermanRatingBitmap_flag = 0;
  dc->timeLimitMsg[0] = '\0';
  // DEFAULT goes first, so that the content's own section can override it.
  loadConfigValues(dc, g_defaultConf_ptr);
  loadConfigValues(dc, dc->localConf_ptr);

  copyFreeText(dc->comment, dc->readMe_ptr, "README", dc->folder);
  copyFreeText(dc->notification, dc->notification_ptr, "NOTIFICATION", dc->folder);
  return 1;
}
