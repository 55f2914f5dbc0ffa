/*
 * Tests how one line of the content list, and the text sections belonging to it, fill a
 * DemoContents record. The fixture uses the first global record; initDemoContents parses a whole
 * line for a given country and grade, while applyLayout feeds layout lines alone and returns what
 * was reported. The cases cover cut text, rejected ratings and values that are missing, malformed
 * or out of range.
 */
#include "parvista/menu/contentline.h"
#include "parvista/menu/layout.h"
#include "parvista/menu/util.h"
#include "support/child.h"
#include "support/on_console.h"

using namespace support;
using testing::FieldsAre;
using testing::HasSubstr;

namespace {

class Catalogue : public testing::Test {
 protected:
  void SetUp() override {
    switchOn(TestDisc(0));
    // Sections that end at once, so that a test sets only the text it is about.
    g_defaultConf_ptr = dc.localConf_ptr = dc.readMe_ptr = dc.notification_ptr = "<END>\r\n";
  }

  std::string applyLayout(const std::string& section) {
    return reported([&] { loadConfigValues(&dc, section.c_str()); });
  }

  DemoContents& dc = g_demoContents[0];
};

// Mixes tabs and blanks, signs, and ON against on, all of which the line parser must tell apart or
// accept.
constexpr char kLine[] =
    " <V_MOVIE>\tmv1 a/mv1.qvb go shot.tpl ON +30 on PEGI16+ USK_6 -5 more\r\n";

// Three characters and the terminator just fit into four bytes. "wxyz" does not fit, so it is cut
// to "wxy" and the result is false. An unclosed tag ends at the line break, not at the > on the
// next line.
TEST(Lines, NoFunctionPassesTheEndOfItsLineOrBuffer) {
  char small[4];
  EXPECT_TRUE(sgets(small, "abc\rdef\n"));
  EXPECT_FALSE(sgets(small, "wxyz"));
  EXPECT_STREQ(small, "wxy");
  EXPECT_STREQ(skipTag("<TAG> text>"), " text>");
  EXPECT_STREQ(skipTag("<TAG\n>"), "\n>");
  EXPECT_STREQ(getNextLinePtr("a\r\nb"), "b");
  EXPECT_STREQ(getNextLinePtr("last"), "");
}

TEST_F(Catalogue, ContentLineFillsItsRecord) {
  g_defaultConf_ptr = "<LOGO_SIZE> 1 2\r\n<MOVIE_LOGO_POS> 3 4\r\n<TIMELIMIT_MSG> all\r\n<END>\r\n";
  dc.localConf_ptr = "<LOGO_SIZE> 5 6\r\n<END>\r\n<LOGO_SIZE> 7 8\r\n";
  dc.readMe_ptr = "Hello\r\n<END>\r\n";
  dc.notification_ptr = "see <END> here\r\n<END>\r\n";
  ASSERT_EQ(initDemoContents(&dc, kLine, 0, 4), 1);

  // PEGI16+ gives rating 3, which passes grade 4.
  EXPECT_THAT(std::tie(dc.type, dc.violence_flag, dc.rating), FieldsAre(CONTENT_MOVIE, 1, 3));
  // The lower-case "on" does not count, so forceReset stays 0 beside a memCardEnable of 1.
  EXPECT_THAT(std::tie(dc.memCardEnable, dc.timelimit, dc.forceReset, dc.probability),
              FieldsAre(1, 30, 0, -5));
  EXPECT_STREQ(dc.qvbPath, "/a/mv1.qvb");
  EXPECT_STREQ(dc.qvbArg, "go");
  EXPECT_STREQ(dc.texturePath, "/mv1/shot.tpl");
  // The content's own section overrides the default 1 2 with 5 6, and its 7 8 comes after <END>
  // and is not read. The position, given only by the default, remains.
  EXPECT_THAT(std::tie(dc.logoWidth, dc.logoHeight, dc.logoPos.x), FieldsAre(5, 6, 3));
  EXPECT_STREQ(dc.timeLimitMsg, " all");
  EXPECT_STREQ(dc.comment, "Hello\r\n");
  // Here <END> ends the text even in the middle of a line.
  EXPECT_STREQ(dc.notification, "see ");
}

TEST_F(Catalogue, WeightEndsWithItsDigits) {
  // "+010x" must give 10: a leading zero does not make the number octal.
  for (const auto& [field, weight] : {std::pair{"2.5", 2}, {"30%", 30}, {"+010x", 10}}) {
    const std::string line = std::string("<CM> f i a s ON 0 ON PEGI3+ USK_6 ") + field;
    initDemoContents(&dc, line.c_str(), 0, 4);
    EXPECT_EQ(dc.probability, weight) << field;
  }
}

// The same line has rating 3 by PEGI for country 0 and rating 1 by USK for country 6. Grade 2
// therefore refuses it in the first case, and grade 1 accepts it in the second.
TEST_F(Catalogue, CountryChoosesTheRatingThatDecides) {
  EXPECT_EQ(initDemoContents(&dc, kLine, 0, 2), 0);
  EXPECT_EQ(dc.type, CONTENT_GAME);
  EXPECT_EQ(initDemoContents(&dc, kLine, 6, 0), 0);
  EXPECT_EQ(initDemoContents(&dc, kLine, 6, 1), 1);
  EXPECT_EQ(dc.rating, 1);

  const auto acceptUnrated = [&] {
    // The tag's lower case makes it unknown. The line is accepted even at grade 0, with a rating
    // of -1 and a warning.
    EXPECT_EQ(initDemoContents(&dc, "<CM> f i a s ON 0 ON pegi18+ x 1", 0, 0), 1);
  };
  EXPECT_EQ(reported(acceptUnrated), "Caution! Unexpected rating tag!\n");
  EXPECT_EQ(dc.rating, -1);
}

TEST_F(Catalogue, LongFreeTextIsCutAndReported) {
  const std::string endless(5000, 'x');
  dc.readMe_ptr = endless.c_str();
  EXPECT_THAT(reported([&] { initDemoContents(&dc, kLine, 0, 4); }),
              HasSubstr("README text of mv1"));
  // The text keeps 1023 characters; the headline below keeps 127, its leading tab included.
  EXPECT_EQ(dc.comment, endless.substr(0, 1023));

  EXPECT_THAT(applyLayout("<HEADLINE_MSG>\t" + endless), HasSubstr("too long"));
  EXPECT_EQ(dc.headline, "\t" + endless.substr(0, 126));
}

TEST_F(Catalogue, LayoutReadsEachFormOfValue) {
  // Set beforehand to show which tags touch z: <LOGO_POS> leaves the 9, while <RATING_POS> puts 0
  // in its place.
  dc.logoPos.z = dc.ratingPos.z = 9;
  EXPECT_EQ(applyLayout("<LOGO_POS> 12.7 -30 ignored\r\n\r\n#<LOGO_POS> 1 1\r\n"
                        "<HEADLINE_POS> x 2\r\n<RATING_POS> 3 4\r\n<MANUAL> 10 20 300 200\r\n"
                        "<TIMELIMIT_FONTSCALE> 0.75\r\n<TIMELIMIT_FONTCOLOR> 0xFF8000C0\r\n"
                        "<HEADLINE_FONTCOLOR> 1020\r\n<HEADLINE_FONTCOLOR> pink\r\n"
                        "<ANIMATION_TYPE> picture_story_like\r\n<USE_GERMAN_RATING_BITMAP>\r\n"
                        "<LOGO_SIZE> 100 50\r\n<GAME_LOGO_SIZE> 200 80\r\n<NEWS_LOGO_SIZE> 1\r\n"),
            "");
  EXPECT_THAT(dc.logoPos, FieldsAre(12, -30, 9));
  EXPECT_THAT(dc.headlinePos, FieldsAre(0, 2, 1));
  EXPECT_THAT(dc.ratingPos, FieldsAre(3, 4, 0));
  EXPECT_THAT(std::tie(dc.manualPos.x, dc.manualPos.y, dc.manualWidth, dc.manualHeight),
              FieldsAre(10, 20, 300, 200));
  // Colors are hexadecimal with or without 0x, so 1020 is 0x1020. The word pink is passed over
  // silently and leaves that value.
  EXPECT_THAT(std::tie(dc.timelimitFontScale, dc.timelimitFontColor, dc.headlineFontColor),
              FieldsAre(0.75, 0xFF8000C0, 0x1020u));
  EXPECT_THAT(std::tie(dc.animationType, dc.useRatingBitmap_flag, dc.useGermanRatingBitmap_flag),
              FieldsAre(1, 0, 1));
  // The size for games replaces the general one, as this record is a game. The line for news does
  // not apply, so even its missing value goes unreported.
  EXPECT_THAT(std::tie(dc.logoWidth, dc.logoHeight), FieldsAre(200, 80));
}

TEST_F(Catalogue, BadLayoutLineIsReportedOnceAndChangesNothing) {
  // The first value list ends with its line, so the 6 below does not complete it. 2147483648 is
  // one more than a signed 32-bit number holds, 1e39 exceeds a float, and 1FFFFFFFF needs 33 bits.
  const std::pair<std::string, const char*> cases[] = {
      {"<LOGO_POS> 5\r\n#6", "a value is missing"},
      {"<LOGO_POS> 5 2147483648", "out of range"},
      {"<LOGO_POS> 5 " + std::string(80, '0'), "too long"},
      {"<TITLE_FONTSCALE> 1e39", "out of range"},
      {"<TITLE_FONTSCALE> nan", "out of range"},
      {"<HEADLINE_FONTCOLOR> 1FFFFFFFF", "out of range"},
  };
  for (const auto& [line, problem] : cases) {
    EXPECT_EQ(countLines(applyLayout(line), problem), 1) << line;
    // The same line again must stay silent, since each problem is reported once.
    EXPECT_EQ(applyLayout(line), "");
  }
  // The tag has to be printed as it stands, not taken as a format.
  EXPECT_EQ(applyLayout("<logo_%s> 5 5"), "Unknown tag found in loadConfigValues. <logo_%s>\n");
  EXPECT_THAT(std::tie(dc.logoPos.x, dc.titleFontScale, dc.headlineFontColor), FieldsAre(0, 0, 0u));
}

}  // namespace
