/*
 * Shows the messages for a drive that is not ready, in every language, and measures where their
 * ink falls on the screen. The message function puts up its own frame, so the picture is taken
 * right after it returns. Two more tests check that such a message leaves later drawing unchanged
 * and that a wrong reset type panics.
 */
#include "parvista/display/font.h"
#include "parvista/display/graphics.h"
#include "parvista/playback/reset.h"
#include "parvista/playback/sofdec_files/error.h"
#include "support/on_console.h"

using namespace support;

namespace {

Screen message(s32 state) {
  display_dvd_error(state, 1);
  return Screen(vandix::console().screenshot());
}

class DiscErrorInLanguage : public testing::TestWithParam<u8> {};

TEST_P(DiscErrorInLanguage, EveryMessageFitsTheScreenCentred) {
  switchOn();
  OSSetLanguage(GetParam());
  for (const s32 state : {DVD_STATE_NO_DISK, DVD_STATE_COVER_OPEN, DVD_STATE_WRONG_DISK,
                          DVD_STATE_RETRY, DVD_STATE_FATAL_ERROR}) {
    const Box ink = message(state).boxOfAllBut(kBlack);
    EXPECT_GT(ink.width(), 200) << state;
    EXPECT_GT(ink.left, 32) << state;
    // With the left margin above 32, this also keeps the right one above 24.
    EXPECT_NEAR(ink.left, 640 - ink.right, 8) << state;
    EXPECT_NEAR(ink.top, 480 - ink.bottom, 8) << state;
  }
  // Only Dutch has different texts for these two states.
  const bool twoTexts = message(DVD_STATE_NO_DISK).pixelsUnlike(message(DVD_STATE_WRONG_DISK)) > 0;
  EXPECT_EQ(twoTexts, GetParam() == OS_LANG_DUTCH);
}

INSTANTIATE_TEST_SUITE_P(All, DiscErrorInLanguage, testing::Range<u8>(0, OS_LANG_COUNT));

TEST(DiscError, DrawingAfterwardsIsAsBefore) {
  switchOn();
  const auto scene = [] {
    drawString(-100, 20, "Before and after", 2, kOpaqueWhite);
    drawQuad({-200, 100, 0}, 400, 200, 0x20408080);
  };
  const Screen before = drawn(scene);
  message(DVD_STATE_COVER_OPEN);
  // The tolerance is 0, so draw state left behind by the message would show in a single pixel.
  EXPECT_EQ(drawn(scene).pixelsUnlike(before, 0), 0);
}

TEST(Reset, IllegalTypePanicsWithoutAPress) {
  // The extra parentheses make the comma expression one macro argument.
  EXPECT_PANIC((switchOn(), resetHandling(3)), "reset:12: Illegal reset type.");
}

}  // namespace
