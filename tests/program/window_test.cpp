/*
 * Drives the program in a real window with key presses sent through X, and judges it by its
 * console output, window titles and window sizes. Each test creates its Desktop before the Child,
 * because the child takes the display from environment variables that Desktop sets. That order
 * also destroys the child first, while its display still exists.
 */
#include <thread>

#include "support/desktop.h"
#include "support/play.h"

using namespace std::chrono_literals;
using namespace support;
using testing::EndsWith;

namespace {

TEST(Window, RealKeysMoveLaunchResetAndSwitchOff) {
  const Desktop desktop;
  Child parvista(commandFor(kSampleDisc, {}));

  // A disc error comes from the main loop, so it shows that the menu is taking input.
  const auto reachMenu = [&](int starts) {
    ASSERT_TRUE(parvista.prints("initCube", starts)) << parvista.err();
    // The output holds everything since the program began, so the lines from earlier visits to the
    // menu are counted first and one more is awaited.
    const int before = countLines(parvista.out(), "Cover Open");
    Desktop::press("o");
    ASSERT_TRUE(parvista.prints("Cover Open", before + 1));
    Desktop::press("o");
    int seen = 0;
    ASSERT_TRUE(eventually([&] {
      std::this_thread::sleep_for(500ms);
      return std::exchange(seen, countLines(parvista.out(), "Cover Open")) == seen;
    }));
  };

  // The numbers are totals over the whole run: each return to the menu prints another initCube, so
  // this visit waits for the first, and the later ones for the second and third.
  reachMenu(1);
  Desktop::press("Right");
  std::this_thread::sleep_for(1s);
  Desktop::press("space");
  ASSERT_TRUE(parvista.prints("launch /ossomere.qvb")) << parvista.out();
  ASSERT_TRUE(Desktop::shows("Lanterns of Ossomere"));
  Desktop::press("space");

  reachMenu(2);
  Desktop::press("r");
  ASSERT_TRUE(parvista.prints("restart", 2));

  reachMenu(3);
  Desktop::press("ctrl+q");
  EXPECT_EQ(parvista.wait(), 0) << parvista.err();
  EXPECT_THAT(parvista.out(), EndsWith("power-off\n"));
}

TEST(Window, LettersGoByTheLayoutOrElseByTheirPlace) {
  const Desktop desktop;
  TestDisc().write(scratch() / "disc");

  // By X's key codes: 24 is the US keyboard's Q, 32 its O, 38 its A, 39 its S and 53 its X.
  const struct {
    // notQ is pressed first and must not quit, which the answer to o then proves. Russian and
    // Greek have no Latin letters on their keys, so the US places count. On the French layout Q
    // sits at the US A, and on Dvorak Q sits at the US X and O at the US S.
    const char *layout, *notQ, *o, *q;
  } cases[] = {
      {"ru", "ctrl+38", "32", "ctrl+24"},
      {"gr", "ctrl+38", "32", "ctrl+24"},
      {"fr", "ctrl+24", "32", "ctrl+38"},
      {"us(dvorak)", "ctrl+24", "39", "ctrl+53"},
  };
  for (const auto& row : cases) {
    ASSERT_EQ(runToEnd({"setxkbmap", row.layout}).status, 0);
    Child parvista(commandFor("disc", {}));
    ASSERT_TRUE(parvista.prints("initCube"));
    Desktop::press(row.notQ);
    Desktop::press(row.o);
    ASSERT_TRUE(parvista.prints("Cover Open")) << row.layout;
    Desktop::press(row.q);
    // If the key does not quit the program, wait kills it after 10 seconds and returns 128 + 9 =
    // 137, so the comparison with 0 fails.
    EXPECT_EQ(parvista.wait(10s), 0) << row.layout;
  }
}

TEST(Window, FillsTheScreenAndComesBackWithoutAWindowManager) {
  const Desktop desktop;
  Child parvista(commandFor(kSampleDisc, {"--fullscreen"}));
  const auto becomes = [](const std::string& size) {
    return eventually([&] {
      return countLines(outputOf({"xdotool", "search", "--name", "Parvista", "getwindowgeometry"}),
                        size) > 0;
    });
  };
  ASSERT_TRUE(parvista.prints("initCube"));
  // This is the size of the screen that Desktop gives its server.
  EXPECT_TRUE(becomes("1024x768"));
  Desktop::press("F11");
  EXPECT_TRUE(becomes("640x480"));
}

TEST(Window, KeepsAPanicInItsTitleUntilItIsClosed) {
  const Desktop desktop;
  TestDisc disc;
  disc.files.erase("music.adx");
  disc.write(scratch() / "disc");
  Child parvista(commandFor("disc", {}));

  ASSERT_TRUE(Desktop::shows("panic: main:336: music.adx"));
  // The process must outlive its panic, as its window would vanish with it and nobody could read
  // the title.
  EXPECT_TRUE(parvista.running());
  Desktop::press("ctrl+q");
  EXPECT_EQ(parvista.wait(), 1);
}

}  // namespace
