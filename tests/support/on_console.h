// Tests that call the program's modules directly, on the real console, headless.
//
// A process has one console and the program's state is file-level, so each of these tests needs a
// process of its own. CTest gives it one; by hand, pick one with --gtest_filter.
#pragma once

#include <functional>
#include <string>

#include "support/recording.h"
#include "support/scratch.h"
#include "support/test_disc.h"
#include "vandix/machine/console.h"

namespace support {

// Switches on with this disc and starts the display, the font and the controllers.
void switchOn(const TestDisc& disc = TestDisc());

// Starts the kit, the effects and the movie player as well.
void startPlayback();

// Goes on through the opening until the menu could be drawn. No music or movie is playing.
void openMenu(const TestDisc& disc = TestDisc());

// Shows one frame of what `draw` draws with the standard camera.
void showFrame(const std::function<void()>& draw);

// The same, and what it looks like.
Screen drawn(const std::function<void()>& draw);

void waitFrames(int frames);

// Grows with all that is played from here on by the sources that are already started.
const Recording& listen();

// What `action` prints on the debug console.
std::string reported(const std::function<void()>& action);

}  // namespace support

#define EXPECT_PANIC(statement, text)             \
  GTEST_FLAG_SET(death_test_style, "threadsafe"); \
  EXPECT_EXIT(statement, testing::ExitedWithCode(1), testing::HasSubstr(text))
