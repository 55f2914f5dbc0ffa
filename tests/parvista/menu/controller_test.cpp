/*
 * Feeds pad states for the four ports to the menu's input code and checks what it makes of them.
 * One call of read stands for one frame, and the queries after it answer for that frame, so
 * telling a new press from a held button takes two reads in a row. The drum test uses the second
 * port, whose face buttons act as directions. The key repeat at the end is tested alone, without a
 * console.
 */
#include "parvista/menu/keyrepeat.h"
#include "parvista/menu/mixedcontroller.h"
#include "support/on_console.h"

using namespace support;
using namespace vandix::host;

namespace {

void read(const Pads& pads) {
  vandix::console().ports.pads = pads;
  read_mixed_controller();
}

class Controllers : public testing::Test {
 protected:
  void SetUp() override { switchOn(TestDisc(0)); }
};

TEST_F(Controllers, AllPortsVoteOnDirectionAndActivity) {
  const Pad idle;
  const struct {
    Pads pads;
    Direction direction;
    bool touched;
  } cases[] = {
      {{Pad{.stickX = 32, .stickY = -32, .triggerLeft = 32}, idle, idle, idle}, None, false},
      {{Pad{.stickX = 33}, idle, idle, idle}, Right, true},
      {{idle, idle, idle, Pad{.substickX = -33}}, Left, true},
      {{Pad{.stickY = 127}, idle, idle, idle}, Up, false},
      {{Pad{.triggerRight = 33}, idle, idle, idle}, None, true},
      {{Pad{kButtonRight | kButtonUp}, idle, idle, idle}, Right, true},
      {{Pad{kButtonRight}, idle, Pad{kButtonLeft | kButtonDown}, idle}, Down, true},
      {{Pad{kButtonRight, 127}, idle, Pad{kButtonLeft}, Pad{kButtonLeft}}, Left, true},
  };
  for (const auto& row : cases) {
    read(row.pads);
    EXPECT_EQ(get_mixed_direction(), row.direction) << &row - cases;
    EXPECT_EQ(is_mixed_controller_touched(), row.touched) << &row - cases;
  }
}

TEST_F(Controllers, EachNewPressIsReportedOnce) {
  read({Pad{kButtonA | kButtonStart | kButtonZ | kButtonB}});
  EXPECT_TRUE(is_mixed_controller_touched());
  // A and Start both mean yes, and a query uses up one of them, so two calls succeed and the third
  // fails.
  EXPECT_TRUE(is_determine_button_pressed());
  EXPECT_TRUE(is_determine_button_pressed());
  EXPECT_FALSE(is_determine_button_pressed());
  EXPECT_TRUE(isZtriggerPressed());

  // B was not asked for in its frame, and holding it across an unplugging does not renew it.
  for (const Pads& pads : {Pads{Pad{kButtonB}}, Pads{}, Pads{Pad{kButtonB}}}) {
    read(pads);
    EXPECT_FALSE(is_cancel_button_pressed());
  }
  // Touched follows what is held now, so it stays true for a button whose press is no longer
  // reported.
  EXPECT_TRUE(is_mixed_controller_touched());
}

TEST_F(Controllers, DrumHitIsOneFrameOfDirectionAndACancel) {
  const struct {
    uint16_t buttons;
    Direction direction;
    bool cancel, decide;
  } cases[] = {
      {kButtonB, Left, true, false},
      {kButtonY, Left, true, false},
      {kButtonA, Right, true, false},
      {kButtonX, Right, true, false},
      {kButtonA | kButtonB, None, true, false},
      {kButtonStart, None, false, true},
  };
  for (const auto& row : cases) {
    // Reading released buttons first makes the next read a press from rest.
    read({Pad{}, Pad{}});
    read({Pad{}, Pad{row.buttons}});
    EXPECT_EQ(get_mixed_direction(), row.direction) << row.buttons;
    EXPECT_EQ(is_cancel_button_pressed(), row.cancel) << row.buttons;
    EXPECT_EQ(is_determine_button_pressed(), row.decide) << row.buttons;
    read({Pad{}, Pad{row.buttons}});
    EXPECT_EQ(get_mixed_direction(), None) << row.buttons;
  }
}

TEST(KeyRepeat, PassesFrames1And31AndThenEverySeventh) {
  KeyRepeat key;
  std::vector<int> passed;
  for (int frame = 1; frame <= 60; ++frame) {
    // Frame 46 is the only release. It cancels the repeat due at 52 and makes 47 a first press,
    // whose own repeat would come at 77, after the loop.
    if (key.keyIn(frame != 46)) passed.push_back(frame);
  }
  EXPECT_THAT(passed, testing::ElementsAre(1, 31, 38, 45, 47));
}

}  // namespace
