/*
 * Reads a layout section into a content record by means of a table that pairs each tag with a rule
 * for its value. The rules are bound to the members of one record, so the table is built anew in
 * each call, and parseSection then works through the text with it. initDemoContents calls this for
 * DEFAULT and then for the content's own section; both write to the same members, so the second
 * has the last word.
 */
#include "parvista/menu/layout.h"

#include "parvista/menu/section.h"

namespace {

constexpr size_t kLongestLayoutToken = 79;

// Stores 0 for PICTURE_STORY_LIKE and 1 for any other word. `target` is itself a reference, so the
// lambda reaches the record's member even after this function has returned; a parameter taken by
// value would be gone by then.
TagRule animationType(int& target) {
  return value::word([&](std::string_view word) { target = word != "PICTURE_STORY_LIKE"; });
}

// One tag gives the place and the size together: "40 60 200 150" puts the corner at 40, 60 and
// makes it 200 wide and 150 high. The depth is not among the numbers, so pos.z is kept.
TagRule rectangle(Vec& pos, int& width, int& height) {
  return value::numbers(4, [&](std::span<const int> n) {
    pos = {f32(n[0]), f32(n[1]), pos.z};
    width = n[2];
    height = n[3];
  });
}

}  // namespace

// The record's type must be set before the call, because it decides which of the logo tags count.
void loadConfigValues(DemoContents* dc, const char* section) {
  using namespace value;
  // These two rules serve the plain logo tags and those for one type alike. They share their
  // members, so if a section has both <LOGO_POS> and <GAME_LOGO_POS> for a game, the one applied
  // last decides.
  const TagRule logoPos = position(dc->logoPos);
  const TagRule logoSize = size(dc->logoWidth, dc->logoHeight);
  // For a movie, <MOVIE_LOGO_SIZE> sets the logo's size and <GAME_LOGO_SIZE> gets a rule that
  // ignores it. The type is compared while the table is being built, before the section is read.
  const auto onlyFor = [=](ContentType type, const TagRule& rule) {
    return dc->type == type ? rule : ignored();
  };

  // Tags whose values are merely stored, or meant for another type, are listed as well, so that
  // they do not count as unknown.
  parseSection(
      section, "Unknown tag found in loadConfigValues. %s\n", kLongestLayoutToken,
      {
          {"<SCREENSHOT_POS>", position(dc->screenshot_pos)},
          {"<SCREENSHOT_SIZE>", size(dc->screenshotWidth, dc->screenshotHeight)},
          {"<LOGO_POS>", logoPos},
          {"<LOGO_SIZE>", logoSize},
          {"<GAME_LOGO_SIZE>", onlyFor(CONTENT_GAME, logoSize)},
          {"<MOVIE_LOGO_SIZE>", onlyFor(CONTENT_MOVIE, logoSize)},
          {"<NEWS_LOGO_SIZE>", onlyFor(CONTENT_NEWS, logoSize)},
          {"<GAME_LOGO_POS>", onlyFor(CONTENT_GAME, logoPos)},
          {"<MOVIE_LOGO_POS>", onlyFor(CONTENT_MOVIE, logoPos)},
          {"<NEWS_LOGO_POS>", onlyFor(CONTENT_NEWS, logoPos)},
          {"<TITLE_POS>", position(dc->title_pos)},
          {"<TITLE_FONTSCALE>", scale(dc->titleFontScale)},
          {"<COMMENT_POS>", position(dc->comment_pos)},
          {"<COMMENT_FONTSCALE>", scale(dc->commentFontScale)},
          {"<MAKER_POS>", position(dc->maker_pos)},
          {"<TIMELIMIT_MSG>", text(dc->timeLimitMsg)},
          {"<TIMELIMIT_POS>", position(dc->timelimit_pos)},
          {"<TIMELIMIT_FONTSCALE>", scale(dc->timelimitFontScale)},
          {"<TIMELIMIT_FONTCOLOR>", color(dc->timelimitFontColor)},
          {"<ANIMATION_FRAMES>", count(dc->animationFrames)},
          {"<ANIMATION_INTERVAL>", count(dc->animationInterval)},
          {"<ANIMATION_SWITCHING_INTERVAL>", count(dc->animationSwitchingInterval)},
          {"<ANIMATION_TYPE>", animationType(dc->animationType)},
          {"<MANUAL>", rectangle(dc->manualPos, dc->manualWidth, dc->manualHeight)},
          {"<PRESS_A_MSG1_POS>", position(dc->pressA_Msg1Pos)},
          {"<PRESS_A_MSG2_POS>", position(dc->pressA_Msg2Pos)},
          {"<PRESS_B_MSG_POS>", position(dc->pressB_MsgPos)},
          {"<PRESS_A_MSG1_FONTSCALE>", scale(dc->pressA_Msg1FontScale)},
          {"<PRESS_A_MSG2_FONTSCALE>", scale(dc->pressA_Msg2FontScale)},
          {"<PRESS_B_MSG_FONTSCALE>", scale(dc->pressB_MsgFontScale)},
          {"<BUTTON_A1_POS>", position(dc->buttonA1_Pos)},
          {"<BUTTON_A2_POS>", position(dc->buttonA2_Pos)},
          {"<BUTTON_B_POS>", position(dc->buttonB_Pos)},
          {"<HEADLINE_MSG>", text(dc->headline)},
          {"<HEADLINE_POS>", position(dc->headlinePos, 1)},
          {"<HEADLINE_FONTCOLOR>", color(dc->headlineFontColor)},
          {"<RATING_POS>", position(dc->ratingPos, 0)},
          {"<RATING_SIZE>", size(dc->ratingWidth, dc->ratingHeight)},
          {"<RATING_INSERTION_POS>", position(dc->ratingInsertionPos, 0)},
          {"<RATING_INSERTION_SIZE>", size(dc->ratingInsertionWidth, dc->ratingInsertionHeight)},
          {"<RATING_INSERTION_TIME>", count(dc->ratingInsertionTime)},
          {"<GERMAN_RATING_POS>", position(dc->germanRatingPos, 0)},
          {"<GERMAN_RATING_SIZE>", size(dc->germanRatingWidth, dc->germanRatingHeight)},
          {"<GERMAN_RATING_INSERTION_POS>", position(dc->germanRatingInsertionPos, 0)},
          {"<GERMAN_RATING_INSERTION_SIZE>",
           size(dc->germanRatingInsertionWidth, dc->germanRatingInsertionHeight)},
          {"<PACKAGE_IMG_POS>", position(dc->pkgImagePos, 0)},
          {"<PACKAGE_IMG_SIZE>", size(dc->pkgImageWidth, dc->pkgImageHeight)},
          {"<USE_RATING_BITMAP>", flag(dc->useRatingBitmap_flag)},
          {"<USE_GERMAN_RATING_BITMAP>", flag(dc->useGermanRatingBitmap_flag)},
      });
}
