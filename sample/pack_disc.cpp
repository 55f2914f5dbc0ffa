// Makes the sample disc:  pack_disc TEXTS_FOLDER CONTENT_PROGRAM DISC_FOLDER
#include <algorithm>
#include <future>
#include <iostream>
#include <stdexcept>

#include "art/drummers.h"
#include "art/icons.h"
#include "art/stage.h"
#include "contents.h"
#include "formats/game_image.h"
#include "formats/movie.h"
#include "formats/texture_file.h"
#include "soundtrack.h"
#include "textures.h"

namespace sample {
namespace {

using formats::Bytes;
using formats::writeFile;
using std::filesystem::path;

// The texts are UTF-8 here and Latin-1 on the disc.
Bytes readAsLatin1(const path& file) {
  const Bytes utf8 = formats::readFile(file);
  Bytes latin1;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] < 0x80) {
      latin1.push_back(utf8[i]);
    } else if ((utf8[i] == 0xC2 || utf8[i] == 0xC3) && i + 1 < utf8.size()) {
      // A lead byte of 0xC2 or 0xC3 covers exactly U+0080 to U+00FF. The shift leaves its lowest
      // two bits on top, and the cut to one byte drops the rest: é is C3 A9, which gives 0xC0 |
      // 0x29 = 0xE9.
      latin1.push_back(utf8[i] << 6 | (utf8[i + 1] & 0x3F));
      ++i;
    } else {
      // Also reached when the file ends on a lead byte.
      throw std::runtime_error(file.string() + ": has a character that Latin-1 lacks");
    }
  }
  return latin1;
}

// Writes `title` into the array that the content program keeps for it.
Bytes titled(Bytes program, const std::string& title) {
  // Includes the closing zero, so a title has at most 63 bytes; in UTF-8 a ’ takes three of them.
  // The program must reserve this much from the marker on, as only the marker itself is looked
  // for.
  constexpr size_t kTitleCapacity = 64;
  constexpr std::string_view kMarker = "@TITLE@";
  const auto slot = std::search(program.begin(), program.end(), kMarker.begin(), kMarker.end());
  if (slot == program.end() || title.size() >= kTitleCapacity) {
    throw std::runtime_error("the content program has no room for the title " + title);
  }
  // The closing zero is copied too, so what is left of the marker after a short title is not read
  // as part of it. `program` is this call's own copy, which lets the contents share one original.
  std::copy_n(title.c_str(), title.size() + 1, slot);
  return program;
}

Bytes movieOf(const Content& content, int index) {
  formats::Movie movie;
  movie.frameCount = content.movieFrames;
  // Capturing by reference is enough, because formats::movie() draws the pictures before it
  // returns. The position runs from 0 up to but not including 1: the last of 150 frames is at
  // 149/150.
  movie.draw = [&](int frame) {
    return movieFrame(content.cover, double(frame) / content.movieFrames);
  };
  // The sound is asked for in seconds, to match the pictures: 150 frames at 30000/1001 a second
  // last 5.005.
  movie.sound =
      ambience(index, double(movie.frameCount) * movie.rateDenominator / movie.rateNumerator);
  return formats::movie(movie);
}

// Runs as a job of its own beside the others, so it writes only to this content's folder and to
// the game image next to it.
void packContent(const path& disc, int index, const Bytes& program) {
  const Content& content = contents()[index];
  const Cover& cover = content.cover;
  const path folder = disc / content.folder;
  writeFile(folder / "movie.sfd", movieOf(content, index));
  writeFile(folder / "package.tpl", fineTextures({packageImage(cover)}));
  writeFile(folder / "screenshot.tpl", opaqueTextures({stillImage(cover)}));
  for (const Manual& manual : content.manuals) {
    writeFile(folder / ("manual_" + std::string(manual.language) + ".tpl"),
              fineTextures({manualImage(cover, manual)}));
  }

  const Bytes banner = formats::banner(bannerImage(cover));
  // The other two kinds get no file here. BannerInImage relies on the banner inside the game
  // image, which only SpareBanner goes without.
  if (content.nameplate == Nameplate::Logo) {
    writeFile(folder / "logo.tpl", fineTextures({logoImage(cover)}));
  } else if (content.nameplate == Nameplate::BannerFile) {
    writeFile(folder / "opening.bnr", banner);
  }
  writeFile(disc / (content.folder + ".qvb"),
            formats::gameImage(titled(program, cover.lead + " " + cover.name),
                               content.nameplate == Nameplate::SpareBanner ? Bytes{} : banner));
}

void packMenuPictures(const path& disc) {
  std::vector<formats::Picture> stills;
  for (const Content& content : contents()) stills.push_back(stillImage(content.cover));

  // The pictures are all made before the first file is written, so a failure while drawing leaves
  // none of these behind.
  const std::pair<const char*, Bytes> files[] = {
      {"loadingscreen.tpl", opaqueTextures(loadingScreens())},
      {"wallpaper.tpl", fineTextures({wallpaper()})},
      {"cubetex.tpl", opaqueTextures(stills)},
      {"Wtex.tpl", fineTextures(shellPanes())},
      {"4arrows.tpl", fineTextures({arrows()})},
      {"button_a.tpl", fineTextures({buttonIcon('A')})},
      {"button_b.tpl", fineTextures({buttonIcon('B')})},
      {"movie_logo.tpl", fineTextures({filmStrip()})},
      {"no_banner.bnr", formats::banner(spareBanner())},
      {"cube.tpl", spriteTextures({sparePackage()})},
      // The menu loads these and never draws them.
      {"game_e.tpl", spriteTextures({badge("GAME")})},
      {"movie_e.tpl", spriteTextures({badge("MOVIE")})},
      {"news_e.tpl", spriteTextures({badge("NEWS")})},
      {"pegi.tpl", spriteTextures({badge("AGE")})},
      {"usk.tpl", spriteTextures({badge("ALTER")})},
  };
  for (const auto& [name, bytes] : files) writeFile(disc / name, bytes);
}

void packDrummers(const path& disc) {
  constexpr std::pair<Drummer, const char*> kDrummers[] = {{Drummer::Tibbet, "tibbet"},
                                                           {Drummer::Gorvan, "gorvan"}};
  constexpr std::pair<Action, const char*> kSheets[] = {{Action::Idle, "norm.tpl"},
                                                        {Action::Left, "left.tpl"},
                                                        {Action::Right, "right.tpl"},
                                                        {Action::Clap, "clap.tpl"},
                                                        {Action::Both, "both.tpl"}};
  for (const auto& [drummer, name] : kDrummers) {
    for (const auto& [action, ending] : kSheets) {
      // `/` binds tighter than `+=`, and `+=` adds no separator, so the name is joined up:
      // tibbetnorm.tpl, not tibbet/norm.tpl.
      writeFile(disc / name += ending, spriteTextures(drummerSheet(drummer, action)));
    }
  }
}

void packSounds(const path& disc) {
  writeFile(disc / "music.adx", formats::adx(music()));
  // The two files belong together: the table's offsets point into the samples, so neither can be
  // replaced alone.
  const formats::SoundBank bank = formats::soundBank(effects());
  writeFile(disc / "multiple_se.spt", bank.table);
  writeFile(disc / "multiple_se.spd", bank.samples);
}

// Converts the texts first, on this thread, then starts a job for each group of shared files and
// one for each content. The jobs need no locks, as they write to different files and only read
// what they share.
void packDisc(const path& texts, const Bytes& program, const path& disc) {
  for (const path& text : std::filesystem::directory_iterator(texts)) {
    if (text.extension() == ".txt") writeFile(disc / text.filename(), readAsLatin1(text));
  }
  std::vector<std::future<void>> jobs;
  for (const auto pack : {packMenuPictures, packDrummers, packSounds}) {
    jobs.push_back(std::async(std::launch::async, pack, disc));
  }
  for (int index = 0; index < std::ssize(contents()); ++index) {
    // `disc` is copied into the job, but the program is passed by reference and must outlive it.
    // It does even when a job fails, since the destructor of a future from std::async waits for
    // its thread.
    jobs.push_back(std::async(std::launch::async, packContent, disc, index, std::cref(program)));
  }
  // get() throws again what its job threw. The first failure in list order is the one reported;
  // later ones are dropped.
  for (auto& job : jobs) job.get();
}

}  // namespace
}  // namespace sample

// Returns 2 for a wrong number of arguments and 1 for a failure while packing. The content program
// is read before packDisc() starts, so if it cannot be read, nothing is written.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: pack_disc TEXTS_FOLDER CONTENT_PROGRAM DISC_FOLDER\n";
    return 2;
  }
  try {
    sample::packDisc(argv[1], formats::readFile(argv[2]), argv[3]);
  } catch (const std::exception& error) {
    std::cerr << "pack_disc: " << error.what() << '\n';
    return 1;
  }
}
