/*
 * Tests the drawing helpers by the pixels they leave: quads, memory card icons, text and the frame
 * bar. Each test switches the console on, draws inside a callback passed to drawn(), and measures
 * boxes of one color on the resulting screen. The expected boxes follow from a 640 by 480 screen
 * with the origin at its centre, (320, 240), and y pointing up.
 */
#include "parvista/display/FrameBar.h"
#include "parvista/display/font.h"
#include "parvista/display/graphics.h"
#include "parvista/display/latin1.h"
#include "support/on_console.h"
#include "vandix/sdk/card.h"

using namespace support;

namespace {

constexpr Rgb kRed{255, 0, 0};

TEST(Primitives, QuadLandsAtAUnitAPixelAndANegativeSizeMirrorsIt) {
  switchOn();
  EXPECT_THAT(drawn([] {
                // The position is the top left corner: x is 320 - 300 = 20 and y is 240 - 200 =
                // 40, and the size adds 100 and 50.
                drawQuad({-300, 200, 0}, 100, 50, 0xFF0000FF);
              }).boxOf(kRed),
              IsBox(20, 40, 120, 90));
  EXPECT_THAT(drawn([] {
                drawQuad({0, 0, 0}, -100, -50, 0xFF0000FF);
              }).boxOf(kRed),
              IsBox(220, 190, 320, 240));
}

TEST(Primitives, CloseCameraLooksAtTheOriginFromBelowLeft) {
  switchOn();
  const Screen screen = drawn([] {
    Mtx view;
    cameraDyna(view, 0);
    GXLoadPosMtxImm(view, GX_PNMTX0);
    drawQuad({0, 100, 0}, 100, 100, 0xFF0000FF);
  });
  // By hand: (0, 100) lands on row 84, and (100, 0) on column 475 of row 256.
  EXPECT_THAT(screen.boxOf(kRed), IsBox(320, 84, 475, 256));
}

TEST(Primitives, IconKeepsItsProportionsInBothFormats) {
  switchOn();
  // Two bytes a texel for RGB5A3, one for C8. Each index is 1, so the C8 icon takes the second
  // palette entry, the red one.
  const std::vector<u8> white(size_t{96} * 32 * 2, 0xFF), indices(size_t{96} * 32, 1);
  const u8 palette[512] = {0, 0, 0xFC, 0x00};
  const auto icon = [&](const std::vector<u8>& image, int format) {
    return drawn([&] { MyCardUtilDrawIcon(0, 0, 0, 100, image.data(), palette, 96, 32, format); });
  };
  // The width of 100 is given and the height follows from the image: 100 * 32 / 96 = 33.3, so the
  // box ends at row 273.
  EXPECT_THAT(icon(white, CARD_STAT_ICON_RGB5A3).boxOf(kWhite), IsBox(320, 240, 420, 273));
  EXPECT_THAT(icon(indices, CARD_STAT_ICON_C8).boxOf(kRed), IsBox(320, 240, 420, 273));
  EXPECT_EQ(icon(white, 3).count(kWhite), 0);
}

TEST(Font, LinesBreakScaleAndReturnTheWidestWidth) {
  switchOn();
  s32 x, y, advance;
  void* sheet;
  OSGetFontTexture("M", &sheet, &x, &y, &advance);

  // Widths count advances of one M at size 24. The break at the end of "M\n\nMMM\n" adds no fourth
  // line, so three lines give 72. A ratio of 2 doubles the width and halves the line height, so
  // two lines fit in 24.
  const struct {
    const char* text;
    f32 size, ratio;
    int widthInMs, height;
  } cases[] = {
      {"MM\r\nM", 24, 1, 2, 48},
      {"M\n\nMMM\n", 24, 1, 3, 72},
      {"M", 48, 1, 2, 48},
      {"M\nM", 24, 2, 2, 24},
  };
  for (const auto& row : cases) {
    f32 width = 0;
    const Screen screen = drawn([&] {
      width = drawStringWithDetail({-100, 100, 0}, row.size, row.ratio, row.text, 0xFF0000FF,
                                   kOpaqueWhite);
    });
    EXPECT_EQ(width, row.widthInMs * advance) << row.text;
    EXPECT_THAT(screen.boxOfAllBut(kBlack), IsBox(220, 140, 220 + int(width), 140 + row.height));
    EXPECT_GT(screen.count(kRed), 20);
  }

  // A blank has no ink, but its background is still drawn at full line height.
  const Screen space = drawn([] { drawColoredString(0, 0, 0, " ", 0xFF0000FF, kOpaqueWhite); });
  EXPECT_EQ(space.boxOf(kWhite).height(), 24);
  EXPECT_EQ(space.count(kRed), 0);
}

TEST(Font, AccentedLettersAreOneByteAndHaveTheirGlyphs) {
  // The literal is split because c is a hexadecimal digit and would otherwise be read as part of
  // the \xFC escape.
  EXPECT_STREQ("Drücke È"_latin1,
               "Dr\xFC"
               "cke \xC8");
  switchOn();
  const auto ink = [](const char* text) {
    return drawn([&] { drawString(0, 0, text, 1, kOpaqueWhite); }).boxOfAllBut(kBlack);
  };
  const Box plain = ink("u"), dotted = ink("ü"_latin1);
  EXPECT_EQ(dotted.width(), plain.width());
  // The dots must rise above the plain letter, which shows that the accented glyph itself was
  // drawn.
  EXPECT_LT(dotted.top, plain.top - 2);
}

TEST(FrameBar, ShowsBothTimesAndLeavesTheProjectionAsItWas) {
  switchOn();
  const Screen screen = drawn([] {
    Mtx view;
    GetModelViewMtx(view);
    // 8.335 ms is half a frame at 60 Hz. The bar runs over 616 pixels for four frames, so this
    // time covers 616 / 8 = 77 and the black mark of the first frame sits at 154. The 100 ms of
    // the second time exceed the bar and stop at its end.
    DrawFrameBar(8.335f, 100, 50, 600, 4096);
    restoreColorChannel();
    GXLoadPosMtxImm(view, GX_PNMTX0);
    drawQuad({0, 0, 0}, 100, 50, 0xFF0000FF);
  });
  EXPECT_THAT(screen.boxOf({64, 64, 64}), IsBox(17, 17, 631, 31));
  EXPECT_THAT(screen.boxOf({75, 25, 0}), IsBox(17, 24, 16 + 77, 28));
  EXPECT_THAT(screen.boxOf({0, 50, 125}), IsBox(17, 20, 631, 24));
  EXPECT_THAT(screen.at(16 + 154, 22), IsColor(kBlack));
  // The quad lands where it would without the bar, which it could not do under a changed
  // projection.
  EXPECT_THAT(screen.boxOf(kRed), IsBox(320, 240, 420, 290));

  const Screen overloaded = drawn([] { DrawFrameBar(8.335f, 100, 1000, 600, 4096); });
  // Only the part from column 176 on may differ, since just the third argument has changed.
  EXPECT_EQ(screen.pixelsUnlike(overloaded, kTolerance, {0, 0, 176, 40}), 0);
  EXPECT_GT(screen.pixelsUnlike(overloaded, kTolerance, {176, 16, 640, 32}), 500);
}

TEST(FrameBar, UsageLineHasThePeaksOfTheLastWindow) {
  switchOn();
  FrameBarInit();
  const auto frameTaking = [](int retraces) {
    FrameBarTick();
    waitFrames(retraces);
    return drawn(FrameBarDraw);
  };
  frameTaking(2);
  // Two retraces at 59.94 Hz take 33.37 ms.
  EXPECT_NEAR(MSecCPU, 33.37, 0.01);
  EXPECT_NEAR(MSecGX, 33.37, 0.01);

  // With the first frame, the loop makes 28. The 29th still shows zeros and the 30th shows the
  // peaks of the window.
  for (int frame = 2; frame < 29; ++frame) frameTaking(0);
  const Screen before = frameTaking(0), after = frameTaking(0);
  const s32 used = s32(OSGetConsoleSimulatedMemSize()) - OSCheckHeap(__OSCurrHeap);
  EXPECT_EQ(before.pixelsUnlike(drawn([] { DrawFrameBar(0, 0, 0, 0, 0); })), 0);
  // The peak stems from the very first frame: 33.37 ms is 200.2 percent of 16.67 ms. The frames
  // since then took no time, so both bars are empty.
  EXPECT_EQ(after.pixelsUnlike(drawn([=] { DrawFrameBar(0, 0, 200.2f, 200.2f, used); })), 0);
}

}  // namespace
