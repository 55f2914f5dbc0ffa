// A small disc of flat colours and pure tones, on which a pixel or a pitch tells what is playing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "formats/movie.h"
#include "formats/texture_file.h"
#include "support/screen.h"

namespace support {

inline constexpr Rgb kWallpaperColor{0, 0, 90};
inline constexpr Rgb kLoadingColors[] = {{60, 0, 0}, {120, 0, 0}, {180, 0, 0}, {240, 0, 0}};
inline constexpr Rgb kArrowColors[] = {{0, 250, 10}, {0, 250, 70}, {0, 250, 130}, {0, 250, 190}};
inline constexpr Rgb kButtonAColor{10, 140, 250}, kButtonBColor{250, 140, 10};
inline constexpr Rgb kMovieLogoColor{130, 130, 0}, kStandInColor{130, 0, 130};
inline constexpr Rgb kManualColor{200, 220, 100};
inline constexpr Rgb kFolderBannerColor{255, 0, 255};

// By the content's index; each differs from its neighbours.
Rgb packageColor(int content);
Rgb logoColor(int content);
Rgb cubeColor(int content);
Rgb movieColor(int content);

enum Sheet { kIdleSheet, kLeftSheet, kRightSheet };
Rgb drummerColor(bool tibbet, Sheet sheet, int image);

// Where the layout puts things, in pixels.
inline constexpr Box kPackageBox{20, 20, 80, 80};
inline constexpr Box kLogoBox{480, 20, 580, 70};
inline constexpr Box kManualBox{120, 100, 320, 200};

// The music is 0.5 s of the first pitch and 1.5 s of the second.
inline constexpr double kMusicIntroHertz = 300, kMusicHertz = 400;
constexpr double effectHertz(int effect) { return 600 + 200 * effect; }

formats::Picture flatPicture(Rgb color, int alpha = 255, int width = 8, int height = 8);
formats::Bytes flatTextures(const std::vector<Rgb>& colors, int alpha = 255);
formats::Bytes flatBanner(Rgb color);

// Of 64 × 48, with one picture for each colour.
formats::Movie flatMovie(const std::vector<Rgb>& colors);

// A game image whose program prints "content: " and all that it was handed.
formats::Bytes echoImage(const formats::Bytes& banner = {});

// Content i is in the folder "c<i>", and its image is "c<i>.qvb".
struct TestDisc {
  struct Content {
    std::string type = "<GAME>";
    std::string image, argument = "NULL";
    std::string settings = "ON 0 OFF";  // memory card, time limit, force reset
    std::string ratings = "PEGI3+ USK_EVERYONE";
    int weight = 1;
    std::string layout;
  };

  explicit TestDisc(int contentCount = 3);

  std::string configuration() const;

  // With configuration() as integrated.txt, unless `files` has one.
  void write(const std::filesystem::path& folder) const;

  // The bodies of the sections.
  std::string system, sound, defaults, menu;
  std::vector<Content> contents;
  std::map<std::string, formats::Bytes> files;
};

}  // namespace support
