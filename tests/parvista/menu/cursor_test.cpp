/*
 * Checks how a requested direction becomes a step of the menu, and what the drummers and arrows
 * show of it. A request is made first and takes effect in the frame drawn after it, so the tests
 * count drawn frames to find when a step starts, ends or accepts new input. The drummers' test
 * also listens to the sound output, because a hit is heard only once their idle movement has been
 * wound back.
 */
#include "parvista/menu/cursor.h"

#include "parvista/menu/affenoverlay.h"
#include "parvista/menu/strip.h"
#include "parvista/playback/soundeffect.h"
#include "support/on_console.h"

using namespace support;
using testing::ElementsAre;

namespace {

void menuFrame(Direction direction) {
  requestMoveCursor(direction);
  showFrame(displayMenu);
}

TEST(Cursor, FilterPassesFrames1And31AndThenEveryEleventh) {
  std::vector<int> passed;
  for (int frame = 1; frame <= 70; ++frame) {
    // The direction is held throughout. The second pass comes 30 frames after the first, later
    // ones 11 apart, and the next would be 75.
    if (repeatProc(Left) == Left) passed.push_back(frame);
  }
  EXPECT_THAT(passed, ElementsAre(1, 31, 42, 53, 64));
}

struct StepCase {
  const char* menuLines;
  std::vector<int> starts;
};

class HeldDirection : public testing::TestWithParam<StepCase> {};

TEST_P(HeldDirection, StepsAtOnceAndFromFrame31WithoutAPause) {
  TestDisc disc;
  disc.menu += GetParam().menuLines;
  openMenu(disc);

  std::vector<int> starts;
  // Four steps to the right from item 0 of three contents end at item 1. The limit of 200 frames
  // ends the loop if the cursor gets stuck.
  for (int frame = 1; starts.size() < 4 && frame < 200; ++frame) {
    const int before = getFocusedItemIdx();
    menuFrame(Right);
    if (getFocusedItemIdx() != before) starts.push_back(frame);
  }
  EXPECT_EQ(starts, GetParam().starts);
  EXPECT_EQ(getFocusedItemIdx(), 1);
}

// After frame 31 the distance between starts is the length of a step: 24 frames by default, 25
// with a gap of 2, and 10 for the small banners. Frame 55 is not one that the filter passes (53
// and 64 are), so a held direction goes on as soon as the step is over.
INSTANTIATE_TEST_SUITE_P(
    Cursor, HeldDirection,
    testing::Values(StepCase{"", {1, 31, 55, 79}}, StepCase{"<BANNERS_GAP> 2\n", {1, 31, 56, 81}},
                    StepCase{"<BANNERS_SCALE> 0.5\n<BANNERS_GAP> -8\n", {1, 31, 41, 51}},
                    StepCase{"<BANNERS_GAP> -96\n", {1, 31, 55, 79}},
                    StepCase{"<MENU_LAYOUT> vertical\n", {1, 31, 55, 79}}));

TEST(Cursor, FocusLeadsTheStepAndPressesDuringItAreLost) {
  openMenu(TestDisc(5));
  menuFrame(Left);
  EXPECT_EQ(getFocusedItemIdx(), 4);
  // Odd frames press Right and even ones release it, so these are fresh presses and not one long
  // hold.
  for (int frame = 2; frame <= 23; ++frame) menuFrame(frame % 2 ? Right : None);
  EXPECT_EQ(getLeftBannersIdx(), 0);
  menuFrame(Right);
  EXPECT_EQ(getLeftBannersIdx(), 4);
  // Right has been down since frame 23, within the step. Holding it past the end does not turn it
  // into a new press, or the focus would be back at 0.
  menuFrame(Right);
  EXPECT_EQ(getFocusedItemIdx(), 4);
}

// Runs the drummers through the images of a sheet, given by their counter of half images.
void expectCounters(Sheet sheet, int first, int last) {
  // One pass draws one frame, and an image lasts for two counts, so counters 2 and 3 both show
  // image 1. Both ends are included.
  for (int counter = first;; counter += first < last ? 1 : -1) {
    const Screen screen = drawn(drawAffenOverlay);
    ASSERT_THAT(screen.at(525, 390), IsColor(drummerColor(true, sheet, counter / 2))) << counter;
    ASSERT_THAT(screen.at(130, 390), IsColor(drummerColor(false, sheet, counter / 2))) << counter;
    if (counter == last) return;
  }
}

TEST(Drummers, IdleToAndFroAndRewindBeforeAMirroredHitOnTwoVoices) {
  openMenu();
  const Recording& heard = listen();
  expectCounters(kIdleSheet, 1, 18);
  expectCounters(kIdleSheet, 17, 0);
  expectCounters(kIdleSheet, 2, 5);

  requestMoveCursor(Left);
  expectCounters(kIdleSheet, 4, 0);
  const double firstHit = heard.seconds();
  expectCounters(kRightSheet, 1, 9);
  // A request during a hit neither interrupts it nor is kept for later: the sheet runs to its end,
  // and only two onsets are heard in all.
  requestMoveCursor(Right);
  expectCounters(kRightSheet, 10, 29);
  expectCounters(kIdleSheet, 0, 0);

  requestMoveCursor(Right);
  const double secondHit = heard.seconds();
  expectCounters(kLeftSheet, 1, 29);

  EXPECT_THAT(heard.onsets(), ElementsAre(testing::DoubleNear(firstHit, 0.011),
                                          testing::DoubleNear(secondHit, 0.011)));
  // Two voices playing the same sample in step double the amplitude, which is 6 dB above a single
  // one.
  EXPECT_NEAR(heard.level(effectHertz(SE_DRUM), firstHit + 0.05), 6, 0.5);
  EXPECT_NEAR(heard.level(effectHertz(SE_SELECT), secondHit + 0.05), 6, 0.5);

  const Screen screen = drawn(drawAffenOverlay);
  EXPECT_THAT(screen.boxOf(drummerColor(true, kIdleSheet, 0)), IsBox(445, 310, 605, 470));
  EXPECT_THAT(screen.boxOf(drummerColor(false, kIdleSheet, 0)), IsBox(50, 310, 210, 470));
}

TEST(Arrows, PulseOutwardAndShowThePress) {
  openMenu();
  for (int frame = 1; frame < 10; ++frame) menuFrame(None);
  const Screen widest = drawn(displayMenu);
  // The inner edges stay at 69 and 64 from the centre while the outer ones move by 9, between
  // frame 10 and frame 30.
  EXPECT_THAT(widest.boxOf(kArrowColors[0]), IsBox(320 - 118, 390, 320 - 69, 430));
  EXPECT_THAT(widest.boxOf(kArrowColors[1]), IsBox(320 + 64, 390, 320 + 113, 430));

  for (int frame = 11; frame < 30; ++frame) menuFrame(None);
  requestMoveCursor(Left);
  const Screen narrowest = drawn(displayMenu);
  EXPECT_THAT(narrowest.boxOf(kArrowColors[2]), IsBox(320 - 109, 390, 320 - 69, 430));
  EXPECT_THAT(narrowest.boxOf(kArrowColors[1]), IsBox(320 + 64, 390, 320 + 104, 430));
}

}  // namespace
