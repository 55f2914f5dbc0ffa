/*
 * Tests the path of the configuration text: filtering by rating, finding the sections, and reading
 * the system and sound settings. The filter writes g_configBuffer, setConfigPointers then sets
 * global pointers to the sections, and the loaders take their values from the loaded text. The
 * inputs mix well-formed lines with near misses, to fix exactly which spelling counts as a tag.
 */
#include "parvista/control/container.h"
#include "parvista/control/settings.h"
#include "parvista/menu/democontents.h"
#include "support/on_console.h"

using namespace support;
using testing::FieldsAre;
using testing::StartsWith;

namespace {

const std::string kMild = "<GAME> mild i a s ON 0 ON PEGI7+ USK_16 1";
const std::string kWild = "<NEWS> wild i a s ON 0 ON PEGI18+ USK_6 1";

std::string joined(const std::vector<std::string>& lines, const char* end) {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

TEST(Filter, DropsAContentWithItsSectionsByTheCountrysRating) {
  // Between the list's tag and its end only content lines survive, so the comment, the stray tags,
  // the early <FINISH> and the junk vanish. " <END> of it" still closes the list and is written as
  // a bare <END>. Later, "<END> " with a trailing blank is ordinary text and does not close its
  // section.
  const std::string raw = joined({"# head",
                                  "<CONTENTS_TXT>",
                                  "# list",
                                  kMild,
                                  "",
                                  "<MENU_TXT>",
                                  "<README_TXT_mild>",
                                  "<FINISH>",
                                  kWild,
                                  "junk",
                                  " <END> of it",
                                  "<README_TXT_mild>",
                                  "m\rlost",
                                  "<END>",
                                  "",
                                  "<LOCAL_CONF_TXT_wild>",
                                  "<END> ",
                                  "w",
                                  "<END>",
                                  "<README_TXT_wild> ",
                                  "<FINISH>",
                                  "after"},
                                 "\n");
  // Country 0 goes by the PEGI field and country 6 by the USK field. At grade 1, PEGI7+ lets mild
  // through and USK_6 lets wild through; at grade 0 with country 6 neither remains, and their
  // sections go with them.
  const struct {
    int country, grade;
    std::vector<std::string> middle;
  } cases[] = {
      {0,
       4,
       {kMild, kWild, "<END>", "<README_TXT_mild>", "m", "<END>", "", "<LOCAL_CONF_TXT_wild>",
        "<END> ", "w", "<END>"}},
      {0, 1, {kMild, "<END>", "<README_TXT_mild>", "m", "<END>", ""}},
      {6, 1, {kWild, "<END>", "", "<LOCAL_CONF_TXT_wild>", "<END> ", "w", "<END>"}},
      {6, 0, {"<END>", ""}},
  };
  for (const auto& row : cases) {
    filterConfigFile(g_configBuffer, raw.c_str(), row.country, row.grade);
    // "<README_TXT_wild> " stays even when wild is dropped, as its trailing blank keeps it from
    // matching. Lines after <FINISH> are gone, and line ends become CR LF.
    EXPECT_EQ(g_configBuffer, "# head\r\n<CONTENTS_TXT>\r\n" + joined(row.middle, "\r\n") +
                                  "<README_TXT_wild> \r\n<FINISH>\r\n");
  }
}

// The README of b goes to content 0 and that of a to content 1: position decides, not the name.
// The tag behind # does not count, or a's text would have gone to content 2.
TEST(Scan, MatchesSectionsToContentsByOrderAndNeedsNoFinish) {
  const std::string raw =
      joined({"<SYSTEM_TXT>", "<SOUND_TXT>", "<MENU_TXT>", "<CONTENTS_TXT>", "<END>",
              "  <DEFAULT_TXT> and more", "layout", "", "<README_TXT_b>", "first",
              "#<README_TXT_c>", "<README_TXT_a>", "second"},
             "\n") +
      "<MENU_TXT>";
  filterConfigFile(g_configBuffer, raw.c_str());
  setConfigPointers();
  EXPECT_THAT(g_defaultConf_ptr, StartsWith("layout"));
  EXPECT_THAT(g_demoContents[0].readMe_ptr, StartsWith("first"));
  EXPECT_THAT(g_demoContents[1].readMe_ptr, StartsWith("second"));
  // The later <MENU_TXT> wins over the first, and as the text ends right there, its section is
  // empty.
  EXPECT_STREQ(g_menuConf_ptr, "");
}

// "90s" is read as 90 and replaces 5, and the line without a value leaves it alone. The unknown
// word at_once gives MUSIC_END without a report.
TEST(Settings, TakeTheLastGoodValueAndReportTheRest) {
  TestDisc disc;
  disc.system = "<TIMER> 5\n<TIMER> 90s\n<TIMER>\n<START_TIMING> at_once\n<wait> 5\n";
  disc.sound = "<BGM_VOLUME> 300 20\n<BGM_VOLUME> 7\n<OKAI_VOLUME> -60\n<LOUD>\n";
  switchOn(disc);
  loadConfigFile();

  EXPECT_EQ(reported(loadSystemConfig),
            "/integrated.txt: a value is missing, so the line is ignored: <TIMER>\n"
            "Unknown tag found in loadSystemConfig. <wait>.\n");
  EXPECT_THAT(std::tuple(getTimerInterval(), getStartTiming(), getOpeningWait()),
              FieldsAre(90, MUSIC_END, 0));
  EXPECT_THAT(reported(loadSoundConfig), testing::EndsWith("loadSoundConfig. <LOUD>.\n"));
  // 300 is cut to a byte, 300 - 256 = 44. The second <BGM_VOLUME> has one value instead of two, so
  // neither 44 nor 20 changes.
  EXPECT_THAT(getSEStatus(), FieldsAre(44, 20, -60, 0, 0, 0));
}

}  // namespace
