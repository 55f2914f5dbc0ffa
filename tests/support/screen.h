// Looking at what the TV shows. Columns count from the left and rows from the top.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <ostream>

#include "vandix/host/png.h"

namespace support {

struct Rgb {
  int r, g, b;

  // The largest difference of any channel.
  int distance(Rgb other) const;
  Rgb times(double factor) const;
  friend std::ostream& operator<<(std::ostream& out, Rgb color);
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

// Graphics drivers round differently.
inline constexpr int kTolerance = 3;

MATCHER_P2(IsWithin, tolerance, expected, "") { return arg.distance(expected) <= tolerance; }
inline auto IsColor(Rgb expected) { return IsWithin(kTolerance, expected); }

// `right` and `bottom` lie just outside.
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  friend std::ostream& operator<<(std::ostream& out, const Box& box);
};

inline constexpr Box kWholeScreen{0, 0, 640, 480};

// To a pixel.
testing::Matcher<Box> IsBox(int left, int top, int right, int bottom);

class Screen {
 public:
  explicit Screen(vandix::host::RgbImage image) : image_(std::move(image)) {}
  explicit Screen(const std::filesystem::path& png);

  Rgb at(int column, int row) const;

  // Around the pixels of a colour, or of any other; empty where there are none.
  Box boxOf(Rgb color, Box within = kWholeScreen) const;
  Box boxOfAllBut(Rgb color, Box within = kWholeScreen) const;

  int count(Rgb color, Box within = kWholeScreen) const;
  int pixelsUnlike(const Screen& other, int tolerance = kTolerance,
                   Box within = kWholeScreen) const;

 private:
  vandix::host::RgbImage image_;
};

}  // namespace support
