// Each way in which a disc stops the program, and the line that says why.
#include "support/play.h"

using namespace support;
using namespace support::script;
using formats::Bytes;

namespace {

using Damage = std::function<void(TestDisc&)>;

// The helpers return a function that alters a disc later, so they capture by value: their
// arguments are gone by the time it runs.
Damage without(const std::string& file) {
  return [=](TestDisc& disc) { disc.files.erase(file); };
}

// A file that does not exist throws here, so a misspelt name cannot pass as damage. A length past
// the end makes the file longer, which is how MovieNearlyAllRubble gets its 8 MiB.
Damage cut(const std::string& file, size_t length) {
  return [=](TestDisc& disc) { disc.files.at(file).resize(length); };
}

// Replaces the whole file by plain white images, so that only their number is wrong.
Damage images(const std::string& file, int count) {
  return [=](TestDisc& disc) { disc.files[file] = flatTextures(std::vector(count, kWhite)); };
}

// Only the first occurrence is replaced, as with "<END>\n<DEFAULT", which is long enough to pick
// out one place. A text that is not found makes replace throw. The result is stored as the
// finished file, so fields of the disc changed afterwards would not get into it.
Damage edited(const std::string& text, const std::string& replacement) {
  return [=](TestDisc& disc) {
    std::string configuration = disc.configuration();
    configuration.replace(configuration.find(text), text.size(), replacement);
    disc.files["integrated.txt"] = formats::bytesOf(configuration);
  };
}

std::string repeated(const std::string& text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

// 720 by 400 has fewer pixels than 640 by 480 and is low enough. Only the width is too large, so a
// check of the area would let it through.
void pictureTooLarge(TestDisc& disc) {
  disc.files["c0/movie.sfd"] =
      formats::movie({.width = 720, .height = 400, .frameCount = 3, .draw = [](int) {
                        return flatPicture(kWhite, 255, 720, 400);
                      }});
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The last field is the text looked for in the panic line.
struct Case {
  const char* name;
  Damage damage;
  const char* panic;
};

// Many rows go just one past a limit: 256 characters for 255, 2048 bytes for 2047, 101 contents
// for 100, and 2147483648 for a signed 32-bit number. The 70,000 line ends fit the limit for the
// file and fail at the one for the filtered text. Rows with %n or %s put these into names and
// fields that are quoted in the message, where they must come out as they stand and not be taken
// for a format.
const Case kCases[] = {
    {"ConfigurationTooLong", edited("<FINISH>", std::string(131'072, '\n')),
     "/integrated.txt: longer than 131071 bytes"},
    {"FilteredTextTooLong", edited("<FINISH>", std::string(70'000, '\n')),
     "too long once its lines end"},
    {"LineTooLong", edited("About", repeated("long ", 300)),
     "longer than 1023 characters: long long"},
    {"TokenTooLong", edited("About", std::string(256, 'x')), "token is longer than 255"},
    {"ValueTooLong", edited("<END>", "<PURPOSE> " + std::string(256, 'x') + "\n<END>"),
     "token is longer than 255 characters: <PURPOSE>"},
    {"NoContentList", edited("<CONTENTS_TXT>", "<CONTENTS_TXT> "), "no line <CONTENTS_TXT>"},
    {"ContentListNotClosed", edited("<END>\n<DEFAULT", "<DEFAULT"),
     "list has no <END> before <DEFAULT_TXT>"},
    {"ContentListRunsIntoAReadme",
     edited("<END>\n<DEFAULT",
            "<CM> c3 i a s ON 0 ON PEGI3+ USK_6 1\n<README_TXT_c3>\n<END>\n"
            "<LOCAL_CONF_TXT_c3>\n<END>\n<DEFAULT"),
     "list has no <END> before <README_TXT_c3>"},
    {"NoSoundSection", edited("<SOUND_TXT>", ""), "no <SOUND_TXT> section"},
    {"ContentLineBroken", edited(" PEGI3+", "\nPEGI3+"), "needs 11 fields: <GAME> c0 c0.qvb"},
    {"WeightNotANumber", edited("EVERYONE 1", "EVERYONE %n"),
     "field 11 is not a 32-bit number: <GAME> c0 c0.qvb NULL shot.tpl ON 0 OFF PEGI3+ USK_EVERYONE "
     "%n"},
    {"WeightTooLarge", edited("EVERYONE 1", "EVERYONE 2147483648%"), "field 11 is not a 32-bit"},
    {"TimeLimitWithAUnit", edited("ON 0", "ON 5min"), "field 7 is not a 32-bit number"},
    {"FolderTooLong", edited(" c0 ", " " + std::string(246, 'f') + " "),
     "field 2 is longer than 245"},
    {"ContentWithoutSections", edited("<README_TXT_c0>", ""),
     "too few <README_TXT_...> sections, 2 for 3 contents; they are matched by order\n"},
    {"TooManyContents", [](TestDisc& disc) { disc.contents.resize(101, disc.contents[0]); },
     "more than 100 contents"},
    {"NoWallpaperTag", edited("<WALLPAPER>", "#"), "names no <WALLPAPER>"},
    {"NoManual", without("manual_en.txt"), "/manual_en.txt: not on the disc"},
    {"ManualTooLong", cut("manual_en.txt", 2048), "/manual_en.txt: longer than 2047 bytes"},
    {"NoAwaitedTexture", without("4arrows.tpl"), "/4arrows.tpl: not on the disc"},
    {"ShortLoadingScreen", images("loadingscreen.tpl", 3), "/loadingscreen.tpl: needs 4 images"},
    {"ShortDrummerSheet", images("gorvanright.tpl", 14), "/gorvanright.tpl: needs 15 images"},
    {"NoDrummerSheet", without("tibbetclap.tpl"), "/tibbetclap.tpl: not on the disc"},
    {"ShortShell", images("Wtex.tpl", 3), "Wtex.tpl: needs 4 images"},
    {"CutLogo", cut("c0/logo.tpl", 100), "/c0/logo.tpl: image 0: its texels lie outside"},
    {"NoSoundTable", without("multiple_se.spt"), "multiple_se.spt: not on the disc"},
    {"CutSoundTable", cut("multiple_se.spt", 43), "multiple_se.spt: shorter than its list"},
    {"CutSamples", cut("multiple_se.spd", 5000), "effect 1 lies outside"},
    {"NoMusic", without("music.adx"), "main:336: music.adx"},
    {"CutMusic", cut("music.adx", 30), "music.adx: holds no ADX sound"},
    {"NoMovie", edited(" c0 ", " %s%n "), "main:336: %s%n/movie.sfd"},
    {"EmptyMovie", cut("c0/movie.sfd", 2048), "/c0/movie.sfd: holds no MPEG-1 picture"},
    {"MovieNearlyAllRubble", cut("c0/movie.sfd", 8 << 20), "/c0/movie.sfd: holds too few pictures"},
    {"MovieTooLarge", pictureTooLarge, "/c0/movie.sfd: holds no MPEG-1 picture of at most 640x480"},
};

class BadDisc : public testing::TestWithParam<Case> {};

TEST_P(BadDisc, PanicsWithOneLine) {
  TestDisc disc;
  GetParam().damage(disc);
  // The 60 frames are enough for all the cases, since the damage is met while the program loads,
  // before anyone presses a button.
  EXPECT_THAT(play(disc, wait(60)), Panics(GetParam().panic));
}

INSTANTIATE_TEST_SUITE_P(With, BadDisc, testing::ValuesIn(kCases),
                         [](const auto& test) { return test.param.name; });

TEST(OddDisc, AbsurdLayoutAndMissingExtrasDoNotStopTheMenu) {
  TestDisc disc;
  // These are the ends of the 32-bit range, and 3e38 is close to the largest float but still
  // finite. They are valid numbers, so they get past the parser and reach the layout arithmetic.
  disc.defaults +=
      "<LOGO_POS> 2147483647 -2147483648\n<PACKAGE_IMG_SIZE> -2147483648 "
      "2147483647\n<PRESS_A_MSG1_FONTSCALE> 3e38\n";
  // The tag without values is part of the test: unlike a broken content line it must not stop the
  // program.
  disc.menu += "<MENU_POS> 0 -2147483648\n<BANNERS_SCALE> 1e-30\n<CELL_SIZE>\n";
  for (const char* file : {"c0/logo.tpl", "c1/package.tpl", "cube.tpl", "news_e.tpl"})
    disc.files.erase(file);
  // Moving right makes the strip take a step with these sizes, which standing still would not try.
  const Outcome run = play(disc, kToMenu + tap("right") + wait(10));
  // The pattern has to match the whole output, so an additional line fails the test. Ending with
  // the power-off line shows that the script ran to its end.
  EXPECT_THAT(run.out, testing::MatchesRegex(
                           "Parvista starts up\ncnt[^\n]*\ninitCube[^\n]*\n[^\n]*power-off\n"));
  // The missing files are extras, and their absence is not even reported.
  EXPECT_EQ(run.err, "");
}

}  // namespace
