/*
 * Draws the parts of the menu that present a content (package, logo, prompts and manual) one at a
 * time and compares boxes, colours and pixels of the screen. The disc has to be altered before
 * openMenu, which loads the contents that the draw functions are then given. Files are removed or
 * shortened to see what takes their place. The last test draws the whole menu in its vertical
 * layout.
 */
#include "parvista/menu/presentation.h"

#include "formats/game_image.h"
#include "parvista/display/drawstate.h"
#include "parvista/display/font.h"
#include "parvista/display/latin1.h"
#include "parvista/menu/strip.h"
#include "support/child.h"
#include "support/on_console.h"

using namespace support;

namespace {

DemoContents* content(int i) { return &g_demoContents[i]; }

TEST(Package, SlidesOutInTheFirstHalfOfAStepAndTheNextSlidesIn) {
  TestDisc disc;
  disc.files.erase("c2/package.tpl");
  openMenu(disc);
  // No package has been shown yet, and a first call in the middle of a step leaves the screen
  // black.
  EXPECT_EQ(drawn([] { drawPkgImage(content(1), 0.75f); }).boxOfAllBut(kBlack).width(), 0);

  // The shift is 300 times the distance from the nearer end of the step, whatever the sign: 0.25
  // and 0.75 both give 75, and 0.5 gives 150.
  const struct {
    int focused;
    f32 par;
    Rgb color;
    int shift;
  } cases[] = {
      {0, 0, packageColor(0), 0},       {1, 0.25f, packageColor(0), 75},
      {1, -0.25f, packageColor(0), 75}, {1, 0.5f, packageColor(1), 150},
      {1, -0.75f, packageColor(1), 75}, {1, 1, packageColor(1), 0},
      {2, 0, kStandInColor, 0},
  };
  // The order of the rows matters, because the package that slides out is the one an earlier row
  // left behind: at 0.25 content 1 still shows package 0.
  for (const auto& row : cases) {
    const Screen screen = drawn([&] { drawPkgImage(content(row.focused), row.par); });
    EXPECT_THAT(screen.boxOf(row.color), IsBox(20 + row.shift, 20, 80 + row.shift, 80)) << row.par;
  }
}

TEST(Logo, MovieHasItsStripBelowItsOwnLogo) {
  TestDisc disc;
  // The strip depends on the type of the content, so content 0, still a game, shows its logo
  // alone.
  disc.contents[1].type = "<V_MOVIE>";
  openMenu(disc);
  EXPECT_THAT(drawn([] { drawLogo(content(0)); }).boxOfAllBut(kBlack), IsBox(480, 20, 580, 70));

  const Screen movie = drawn([] { drawLogo(content(1)); });
  EXPECT_THAT(movie.boxOf(logoColor(1)), IsBox(480, 20, 580, 70));
  EXPECT_THAT(movie.boxOf(kMovieLogoColor), IsBox(480, 70, 580, 80));
}

TEST(Logo, BannerStandsInFromTheFolderTheImageOrTheDiscAndNoneHoldsUpTheOpening) {
  constexpr Rgb kImageBanner{0, 255, 255}, kSpareBanner{255, 255, 0};
  TestDisc disc(7);
  for (int i = 0; i < 7; ++i) {
    disc.files.erase("c" + std::to_string(i) + "/logo.tpl");
    if (i >= 2) disc.files.erase("c" + std::to_string(i) + "/opening.bnr");
  }
  disc.files["no_banner.bnr"] = flatBanner(kSpareBanner);
  // Content 0 has a banner in its folder as well as in its image, and the folder wins. Content 2
  // has only the image, and content 3 falls back on the spare banner.
  disc.files["c0.qvb"] = disc.files["c2.qvb"] = disc.files["c4.qvb"] =
      echoImage(flatBanner(kImageBanner));
  // A source that is damaged leaves the banner black. It is not replaced by the next source or by
  // the spare banner.
  disc.files["c1/opening.bnr"].resize(6495);
  disc.files["c4.qvb"].resize(6000);
  disc.files["c5.qvb"].resize(10);
  disc.files.erase("c6.qvb");
  const std::string log = reported([&] { openMenu(disc); });

  const Rgb expected[] = {
      kFolderBannerColor, kBlack, kImageBanner, kSpareBanner, kBlack, kBlack, kBlack};
  for (int i = 0; i < 7; ++i) {
    // The banner covers 144 by 48 pixels. Leaving out a rim of one pixel gives 142 by 46, all of
    // which must have the expected colour.
    EXPECT_EQ(drawn([=] { drawLogo(content(i)); }).count(expected[i], {481, 21, 623, 67}), 142 * 46)
        << i;
  }
  EXPECT_THAT(drawn([] { drawLogo(content(0)); }).boxOfAllBut(kBlack), IsBox(480, 20, 624, 68));
  for (const char* report :
       {"/c1/opening.bnr is too short", "/c4.qvb is too short", "/c5.qvb cannot be read",
        "opening.bnr and .qvb file are not found.", "/c6.qvb is not on the disc"}) {
    // Opening the menu goes on after a bad banner and reports it once.
    EXPECT_EQ(countLines(log, report), 1) << report;
  }
}

TEST(Prompts, EndBesideTheirButtonsInEveryLanguage) {
  openMenu();
  const char* const texts[][3] = {
      {"Press ", "Play -", "Cancel -"},      {"Drücke "_latin1, "Spielen -", "Abbruch -"},
      {"App. sur ", "Jouer -", "Annuler -"}, {"Pulsa ", "Jugar -", "Cancelar -"},
      {"Premi ", "Gioca -", "Annulla -"},    {"Press ", "Play -", "Cancel -"},
      {"Press ", "Press -", "Cancel -"},
  };
  // The end of a text is measured from the centre of the screen, the button from the left edge:
  // -100 is pixel 220, and that button begins at 240.
  const struct {
    void (*draw)(DemoContents*);
    f32 end;
    Rgb button;
    int left, size;
  } prompts[] = {
      {drawPressButtonA_Message1, 0, kButtonAColor, 330, 34},
      {drawPressButtonA_Message2, -100, kButtonAColor, 240, 34},
      {drawPressButtonB_Message, 200, kButtonBColor, 540, 28},
  };
  for (u8 language = 0; language < 7; ++language) {
    // The language is changed while the menu is open, so the prompts must look it up when they are
    // drawn.
    OSSetLanguage(language);
    for (int i = 0; i < 3; ++i) {
      const auto& prompt = prompts[i];
      const char* text = texts[language][i];
      const Screen screen = drawn([&] { prompt.draw(content(0)); });
      EXPECT_THAT(screen.boxOf(prompt.button),
                  IsBox(prompt.left, 440, prompt.left + prompt.size, 440 + prompt.size));

      // The text overshoots its position by a unit for each character.
      const Screen expected = drawn([&] {
        // This call only measures: the text lies far off the screen and has no opacity.
        const f32 width = drawString(0, 1000, text, 1, 0);
        // Latin-1 has one byte for a character, so strlen gives 7 for "Drücke ", where UTF-8 would
        // give 8 and move the text by one unit.
        drawString(prompt.end - width + f32(strlen(text)), -200, text, 1, kOpaqueWhite);
      });
      EXPECT_EQ(screen.pixelsUnlike(expected, kTolerance, {0, 400, prompt.left - 1, 480}), 0)
          << text;
    }
  }
}

TEST(Manual, IsTheImageForAGameThatHasOneAndElseTheText) {
  TestDisc disc;
  disc.contents[0].layout = "<TIMELIMIT_MSG> Five minutes\n";
  disc.files.erase("c1/manual_en.tpl");
  disc.contents[2].type = "<CM>";
  openMenu(disc);

  const Box textArea{340, 0, 640, 200};
  const Screen image = drawn([] { displayManual(content(0)); });
  EXPECT_THAT(image.boxOf(kManualColor), IsBox(120, 100, 320, 200));
  // No white here means that the text is not drawn beside the image.
  EXPECT_EQ(image.count(kWhite, textArea), 0);
  EXPECT_GT(image.count({255, 255, 0}, {20, 340, 200, 364}), 100);

  const Screen text = drawn([] {
    drawStringWithDetail({40, 200, 0}, 24, 1, "Manual\nen", kOpaqueWhite, 0);
  });
  // Content 1 is a game without the image. Content 2 still has its file, but its type is not a
  // game, so it gets the text too.
  for (const int i : {1, 2}) {
    const Screen screen = drawn([=] { displayManual(content(i)); });
    EXPECT_EQ(screen.pixelsUnlike(text, kTolerance, {0, 0, 640, 400}), 0) << i;
  }
}

TEST(Menu, VerticalLayoutHasLogoAndPromptAndNoStrip) {
  TestDisc disc;
  disc.menu += "<MENU_LAYOUT> vertical\n";
  openMenu(disc);
  const Screen screen = drawn(displayMenu);
  // The prompt begins at 440, so above 438 the logo must be the only thing drawn. A strip of
  // banners would widen this box.
  EXPECT_THAT(screen.boxOfAllBut(kBlack, {0, 0, 640, 438}), IsBox(480, 20, 580, 70));
  EXPECT_GT(screen.count(kButtonAColor), 1000);
}

}  // namespace
