/*
 * Builds a complete small disc in memory and writes it to a folder. The constructor of TestDisc
 * fills `files` with generated textures, sounds, movies and images, and `contents` with one entry
 * for each game. A test then changes the public members as it likes, and write() turns them into
 * integrated.txt and the files beside it. The colour functions are used for the files here and can
 * be used again by a test to know which pixel to expect, so both sides agree by construction.
 * Changes made after write() reach the folder only through another write().
 */
#include "support/test_disc.h"

#include <sstream>

#include "formats/game_image.h"
#include "support/recording.h"

namespace support {
namespace {

using formats::Bytes;
using formats::bytesOf;

// Positions count from the middle of a 640 by 480 screen with y upwards, and the boxes in the
// header are these same places in pixels. The package at -300 220 with size 60 60 starts at 320 -
// 300 = 20 and 240 - 220 = 20 and ends at 80, 80, which is kPackageBox. Change the two together.
constexpr char kDefaults[] = R"(<PACKAGE_IMG_POS> -300 220
<PACKAGE_IMG_SIZE> 60 60
<LOGO_POS> 160 220
<LOGO_SIZE> 100 50
<PRESS_A_MSG1_POS> 0 -200
<PRESS_A_MSG1_FONTSCALE> 1
<BUTTON_A1_POS> 10 -200
<MANUAL> -200 140 200 100
<TIMELIMIT_POS> -300 -100
<TIMELIMIT_FONTSCALE> 1
<TIMELIMIT_FONTCOLOR> FFFF00FF
<PRESS_A_MSG2_POS> -100 -200
<PRESS_A_MSG2_FONTSCALE> 1
<BUTTON_A2_POS> -80 -200
<PRESS_B_MSG_POS> 200 -200
<PRESS_B_MSG_FONTSCALE> 1
<BUTTON_B_POS> 220 -200
)";

constexpr char kMenu[] = R"(<WALLPAPER> /wall.tpl
<MENU_POS> 0 -150
<BANNERS_SCALE> 1
<TEXT_MANUAL_POS> 40 200
)";

std::string folderOf(size_t content) { return "c" + std::to_string(content); }

template <class ColorOf>
std::vector<Rgb> colorsOf(int count, ColorOf colorOf) {
  std::vector<Rgb> colors(count);
  for (int i = 0; i < count; ++i) colors[i] = colorOf(i);
  return colors;
}

// The two drummers differ in blue, the sheets in green and the images in red, so one pixel names
// all three. The largest red is 14 * 16 = 224, which still fits a byte.
void addDrummer(TestDisc& disc, const std::string& name, bool tibbet) {
  const auto sheet = [&](Sheet which, int images) {
    return flatTextures(colorsOf(images, [&](int i) { return drummerColor(tibbet, which, i); }));
  };
  disc.files[name + "norm.tpl"] = sheet(kIdleSheet, 10);
  disc.files[name + "left.tpl"] = sheet(kLeftSheet, 15);
  disc.files[name + "right.tpl"] = sheet(kRightSheet, 15);
  disc.files[name + "clap.tpl"] = disc.files[name + "both.tpl"] = flatTextures({kWhite});
}

// One texel for each arrow. The nearest filter keeps neighbouring colours from blending where the
// picture is stretched.
Bytes arrows() {
  formats::Picture picture = flatPicture(kBlack, 255, 4, 1);
  for (int i = 0; i < 4; ++i) picture.at(i, 0) = flatPicture(kArrowColors[i]).at(0, 0);
  return formats::textureFile({{.picture = picture, .filter = vandix::Filter::Nearest}});
}

}  // namespace

// Green takes the ones and blue the tens: content 23 gives {250, 70, 50}. The colours stay
// distinct up to content 129, whose blue is 250; at 130 it would be 270, which flatPicture cuts to
// 14.
Rgb packageColor(int content) { return {250, 10 + content % 10 * 20, 10 + content / 10 * 20}; }
Rgb logoColor(int content) { return {10 + content % 10 * 20, 200, 10 + content / 10 * 20}; }
// The three low bits of the index choose the channels, with blue inverted, so content 0 is blue
// and content 5 is {250, 0, 0}. The colours repeat after eight contents.
Rgb cubeColor(int content) {
  return {content % 2 * 250, content / 2 % 2 * 250, 250 - content / 4 % 2 * 250};
}
// Repeats after five contents: 2 and 7 are both {120, 60, 120}.
Rgb movieColor(int content) { return {40 + content % 5 * 40, 60, 200 - content % 5 * 40}; }

Rgb drummerColor(bool tibbet, Sheet sheet, int image) {
  return {image * 16, 30 + sheet * 60, tibbet ? 230 : 170};
}

formats::Picture flatPicture(Rgb color, int alpha, int width, int height) {
  return formats::Picture::filled(
      width, height, {uint8_t(color.r), uint8_t(color.g), uint8_t(color.b), uint8_t(alpha)});
}

Bytes flatTextures(const std::vector<Rgb>& colors, int alpha) {
  std::vector<formats::TextureImage> images;
  images.reserve(colors.size());
  for (const Rgb color : colors) images.push_back({flatPicture(color, alpha)});
  return formats::textureFile(images);
}

Bytes flatBanner(Rgb color) { return formats::banner(flatPicture(color, 255, 96, 32)); }

// The lambda holds its own copy of the colours, so the movie may outlive the argument. A frame
// outside the list makes at() throw.
formats::Movie flatMovie(const std::vector<Rgb>& colors) {
  return {.width = 64, .height = 48, .frameCount = int(colors.size()), .draw = [=](int frame) {
            return flatPicture(colors.at(frame), 255, 64, 48);
          }};
}

// The backslashes stay in the raw string and reach the shell, which joins the three lines into one
// echo and so prints a single line. A variable that is not set prints as nothing after its equals
// sign.
Bytes echoImage(const Bytes& banner) {
  return formats::gameImage(bytesOf(R"(#!/bin/sh
echo "content: $#[$*] timer=$VANDIX_RESET_TIMER card=$VANDIX_MEMORY_CARD" \
  "recalibration=$VANDIX_RECALIBRATION mode=$VANDIX_VIDEO_MODE headless=$VANDIX_HEADLESS" \
  "position=$VANDIX_IMAGE_POSITION"
)"),
                            banner);
}

TestDisc::TestDisc(int contentCount) : defaults(kDefaults), menu(kMenu), contents(contentCount) {
  const std::pair<const char*, Rgb> plainTextures[] = {
      {"wall", kWallpaperColor},
      {"button_a", kButtonAColor},
      {"button_b", kButtonBColor},
      {"cube", kStandInColor},
      {"movie_logo", kMovieLogoColor},
      {"game_e", kWhite},
      {"movie_e", kWhite},
      {"news_e", kWhite},
      {"pegi", kWhite},
  };
  for (const auto& [name, color] : plainTextures)
    files[name + std::string(".tpl")] = flatTextures({color});
  files["loadingscreen.tpl"] = flatTextures({std::begin(kLoadingColors), std::end(kLoadingColors)});
  files["4arrows.tpl"] = arrows();
  // One image for each content, in the order of the contents.
  files["cubetex.tpl"] = flatTextures(colorsOf(contentCount, cubeColor));
  files["Wtex.tpl"] = flatTextures(std::vector(4, kWhite), 0);
  addDrummer(*this, "tibbet", true);
  addDrummer(*this, "gorvan", false);
  for (const std::string code : {"en", "de", "fr", "es", "it"}) {
    files["manual_" + code + ".txt"] = bytesOf("Manual\r\n" + code);
  }

  files["music.adx"] =
      formats::adx(tones({{kMusicIntroHertz, 0.5}, {kMusicHertz, 1.5}}, 32'000, 2));
  std::vector<formats::Sound> effects;
  for (const int rate : {48'000, 44'100, 32'000, 22'050, 24'000}) {
    // The size before the push is the effect's index, so the pitches run from 600 Hz to 1400 Hz,
    // each at a sample rate of its own.
    effects.push_back(tones({{effectHertz(int(effects.size())), 0.15}}, rate));
  }
  const formats::SoundBank bank = formats::soundBank(effects);
  files["multiple_se.spt"] = bank.table;
  files["multiple_se.spd"] = bank.samples;

  for (int i = 0; i < contentCount; ++i) {
    const std::string folder = folderOf(i);
    contents[i].image = folder + ".qvb";
    files[folder + ".qvb"] = echoImage();
    files[folder + "/opening.bnr"] = flatBanner(kFolderBannerColor);
    files[folder + "/package.tpl"] = flatTextures({packageColor(i)});
    files[folder + "/logo.tpl"] = flatTextures({logoColor(i)});
    files[folder + "/manual_en.tpl"] = flatTextures({kManualColor});
    files[folder + "/movie.sfd"] = formats::movie(flatMovie(std::vector(6, movieColor(i))));
  }
}

// Writes one line for each content, such as "<GAME> c0 c0.qvb NULL shot.tpl ON 0 OFF PEGI3+
// USK_EVERYONE 1". The sections of the single contents gather in a second stream, because they
// must follow the menu section. Bodies are inserted as they are, so one that is not empty has to
// end with a newline, or <END> would share its last line.
std::string TestDisc::configuration() const {
  std::ostringstream text, sections;
  text << "<SYSTEM_TXT>\n"
       << system << "<END>\n<SOUND_TXT>\n"
       << sound << "<END>\n<CONTENTS_TXT>\n";
  for (size_t i = 0; i < contents.size(); ++i) {
    const Content& content = contents[i];
    const std::string folder = folderOf(i);
    text << content.type << " " << folder << " " << content.image << " " << content.argument
         << " shot.tpl " << content.settings << " " << content.ratings << " " << content.weight
         << "\n";
    sections << "<LOCAL_CONF_TXT_" << folder << ">\n"
             << content.layout << "<END>\n"
             << "<README_TXT_" << folder << ">\nAbout " << folder << "\n<END>\n"
             << "<NOTIFICATION_TXT_" << folder << ">\n<END>\n";
  }
  text << "<END>\n<DEFAULT_TXT>\n" << defaults << "<END>\n<MENU_TXT>\n" << menu << "<END>\n";
  return text.str() + sections.str() + "<FINISH>\n";
}

void TestDisc::write(const std::filesystem::path& folder) const {
  // Clears what an earlier disc left in the folder, which a test may fill several times.
  std::filesystem::remove_all(folder);
  // Written before the others, so that an entry of the same name in `files` replaces it.
  formats::writeFile(folder / "integrated.txt", bytesOf(configuration()));
  for (const auto& [path, bytes] : files) formats::writeFile(folder / path, bytes);
}

}  // namespace support
