// Seeded damage to each kind of file. PARVISTA_DAMAGE_CASES asks for more cases of each kind.
#include <random>

#include "formats/game_image.h"
#include "support/play.h"

using namespace support;
using namespace support::script;
using formats::Bytes;

namespace {

struct Kind {
  const char* name;
  std::vector<std::string> endings;  // of the files' names
  // Makes the damage mostly odd text, which gets further into a parser than random bytes do.
  bool text = false;
};

// An ending may be a whole file name. The names become parts of test names, so they may hold
// letters and digits but no spaces.
const Kind kKinds[] = {
    {"Configuration", {"integrated.txt"}, true},
    {"Manual", {"manual_en.txt"}, true},
    {"Texture", {".tpl"}},
    {"Banner", {".bnr"}},
    {"Image", {".qvb"}},
    {"SoundBank", {".spt", ".spd"}},
    {"Music", {".adx"}},
    {"Movie", {".sfd"}},
};

// Damages one file of a disc, with every choice drawn from one seeded generator. The order of the
// draws is part of the result: one more call of below() changes all later damage for the same
// seed.
class Vandal {
 public:
  explicit Vandal(unsigned seed) : random_(seed) {}

  // Gives 0 for a limit of 0, so that place() can ask about an empty file without dividing by
  // zero.
  size_t below(size_t limit) { return limit ? random_() % limit : 0; }

  // Returns what it did.
  std::string harm(TestDisc& disc, const std::string& name, bool text) {
    Bytes& file = disc.files.at(name);
    // Of 16 values, 0 removes the file, 1 to 3 truncate it, 4 to 7 lengthen it and 8 to 15
    // overwrite parts of it.
    const size_t how = below(16);
    if (how == 0) {
      // The reference file dangles after this, so nothing may use it before the return.
      disc.files.erase(name);
      return "removed";
    }
    if (how <= 3) {
      // place() lies below the size unless the file is empty, so the file gets shorter, perhaps
      // down to nothing.
      file.resize(place(file));
      return "truncated";
    }
    const bool overwrite = how >= 8;
    for (size_t spots = 1 + below(4); spots > 0; --spots) {
      const Bytes junk = text ? oddText() : oddBytes();
      // Junk to be inserted goes to the very end half of the time. Overwriting there would change
      // nothing, so it takes a place inside the file.
      const size_t at = overwrite || below(2) ? place(file) : file.size();
      // Found anew for each spot, since an insertion may move the bytes and make older iterators
      // invalid.
      const auto start = file.begin() + ptrdiff_t(at);
      if (overwrite) {
        // Junk that would run past the end is cut, so overwriting keeps the file's length.
        std::copy_n(junk.begin(), std::min(junk.size(), file.size() - at), start);
      } else {
        file.insert(start, junk.begin(), junk.end());
      }
    }
    return overwrite ? "overwritten" : "lengthened";
  }

 private:
  // Headers matter most: at the start, and in a movie behind the first sector.
  size_t place(const Bytes& file) {
    const size_t places[] = {below(file.size()), below(file.size()), below(96), below(24),
                             2048 + below(96)};
    // Two of the five places lie anywhere in the file. One that misses a short file falls back to
    // the first, which is inside it, or 0 if it is empty.
    const size_t at = places[below(std::size(places))];
    return at < file.size() ? at : places[0];
  }

  Bytes oddBytes() {
    const size_t lengths[] = {1, 1, 2, 4, 4, 1 + below(3000)};
    // The junk starts as all 0xFF or all zero, and half of the time random bytes then replace it.
    Bytes junk(lengths[below(std::size(lengths))], below(2) ? 0xFF : 0);
    if (below(2)) std::ranges::generate(junk, [&] { return uint8_t(random_()); });
    return junk;
  }

  Bytes oddText() {
    const std::string texts[] = {
        " ",
        "\n",
        "\r",
        "#",
        "-",
        "%s%n",
        "99999999999",
        "2147483647",
        " 1e38 ",
        " nan ",
        "<END>",
        "\n<END>\n",
        "\n<FINISH>\n",
        "\n<README_TXT_x>\n",
        "\n<TIMELIMIT_MSG> " + std::string(200, 'm'),
        std::string(below(1200), 'x'),
    };
    // One time in five, raw bytes go into a text file too. The row of x may have length 0, in
    // which case that spot changes nothing.
    return below(5) ? formats::bytesOf(texts[below(std::size(texts))]) : oddBytes();
  }

  std::mt19937 random_;
};

// Has one file of each sort, and comes to use them all.
TestDisc wholeDisc() {
  TestDisc disc;
  disc.system = "<TIMER> 60\n<START_TIMING> AT_ONCE\n<PURPOSE> demo\n";
  disc.sound = "<BGM_VOLUME> 10 10\n<SELECT_VOLUME> -30\n<START_VOLUME> -30\n";
  disc.contents[1].type = "<MOVIE>";
  for (const char* file :
       {"c0/manual_en.tpl", "c1/logo.tpl", "c1/opening.bnr", "c2/logo.tpl", "c2/opening.bnr"})
    disc.files.erase(file);
  disc.files["no_banner.bnr"] = flatBanner(kWhite);
  // Gives the disc a texture in a format with a palette, so that damage can reach the palette as
  // well.
  disc.files["c0/package.tpl"] =
      formats::textureFile({{flatPicture(kWhite), vandix::TextureFormat::C8}});

  // A damaged shell script could do anything.
  const Bytes program = formats::bytesOf("#!/bin/true");
  disc.files["c0.qvb"] = disc.files["c1.qvb"] = formats::gameImage(program);
  disc.files["c2.qvb"] = formats::gameImage(program, flatBanner(kWhite));

  formats::Movie movie = flatMovie({kWhite, kBlack, kManualColor, kStandInColor, kWhite, kBlack});
  movie.sound = tones({{1000, 0.2}}, 22'050, 2);
  disc.files["c0/movie.sfd"] = disc.files["c2/movie.sfd"] = formats::movie(movie);
  // Comes after the changes to the settings and contents, because the text is made from them. As
  // an entry in files it can be damaged like the others.
  disc.files["integrated.txt"] = formats::bytesOf(disc.configuration());
  return disc;
}

class Damage : public testing::TestWithParam<Kind> {};

// A run passes in one of two ways: status 0 with an empty error stream, or a panic. The script
// walks from the first screens through the menu and detail view to a launch, so damage in a file
// read late also shows.
TEST_P(Damage, ProgramRunsOnOrStopsWithOnePanicLine) {
  const Kind& kind = GetParam();
  const TestDisc whole = wholeDisc();
  std::vector<std::string> names;
  for (const auto& [name, bytes] : whole.files) {
    for (const std::string& ending : kind.endings) {
      if (name.ends_with(ending)) names.push_back(name);
    }
  }
  writeText(scratch() / "script", "wait 20\nshot first\n" + tap("a") + wait(23) + tap("b") +
                                      wait(20) + tap("right") + wait(25) + tap("right") + wait(25) +
                                      tap("a") + wait(22) + tap("a") + wait(100));

  const char* asked = std::getenv("PARVISTA_DAMAGE_CASES");
  // A value that is not a number makes stoi throw, which fails the test.
  const int cases = asked ? std::stoi(asked) : 6;
  int panics = 0;
  for (int seed = 0; seed < cases; ++seed) {
    TestDisc disc = whole;
    // Mixes the case number with the kind. Case 2 of Music, whose ending has the last letter x
    // (120), gets 200 + 120 + 1 = 321 if one file matches. Adding a matching file to the disc
    // therefore changes the damage.
    Vandal vandal(seed * 100 + unsigned(kind.endings[0].back()) + unsigned(names.size()));
    const std::string name = names[vandal.below(names.size())];
    // The damage itself happens here, while the text of the trace is put together. Without this
    // statement the disc would stay whole.
    SCOPED_TRACE("case " + std::to_string(seed) + ": " + name + " " +
                 vandal.harm(disc, name, kind.text));
    disc.write(scratch() / "disc");
    // The folder is shared by all cases, so a file removed from this disc may still lie there from
    // an earlier one.
    if (!disc.files.contains(name)) std::filesystem::remove(scratch() / "disc" / name);

    const Outcome run =
        runToEnd(commandFor("disc", {"--headless", "--clock", "0", "--script", "script"}));
    if (run.status != 0) {
      // Panics("") asks for a panic with any message, so a crash or another kind of failure ends
      // the test here.
      ASSERT_THAT(run, Panics(""));
      ++panics;
      continue;
    }
    ASSERT_EQ(run.err, "");
    // Only the no-content screen, which is black, may keep it from the menu.
    ASSERT_TRUE(countLines(run.out, "initCube") ||
                Outcome::shot("first").at(5, 5).distance(kBlack) == 0)
        << run;
  }
  // Shows how the damage is spread: if nearly all cases panic, few of them test that the program
  // runs on.
  std::cout << cases << " cases, " << panics << " of them ending in a panic\n";
}

INSTANTIATE_TEST_SUITE_P(Damage, Damage, testing::ValuesIn(kKinds),
                         [](const auto& test) { return test.param.name; });

}  // namespace
