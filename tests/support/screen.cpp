/*
 * Loads screenshots of 640 by 480 and answers questions about their pixels. The boxes, the counts
 * and the comparison of two screens each hand a test for a single pixel to find, which returns
 * both the surrounding box and the number of hits from one pass. Colours count as equal when no
 * channel differs by more than a tolerance. The matchers and the stream operators serve the tests'
 * expectations and their failure messages.
 */
#include "support/screen.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <stdexcept>

namespace support {
namespace {

struct Found {
  Box box;
  int count = 0;
};

template <class Test>
Found find(Box within, Test test) {
  Found found;
  for (int y = within.top; y < within.bottom; ++y) {
    for (int x = within.left; x < within.right; ++x) {
      if (!test(x, y)) continue;
      // The first hit starts the box and later ones widen it. Rows come from top to bottom, so the
      // top never changes and the bottom is just below the latest hit: (5, 2) and then (3, 4) give
      // (3, 2) to (6, 5). Without a hit the box stays all zeros.
      const Box box = found.count++ ? found.box : Box{x, y, x, y};
      found.box = {std::min(box.left, x), box.top, std::max(box.right, x + 1), y + 1};
    }
  }
  return found;
}

}  // namespace

int Rgb::distance(Rgb other) const {
  return std::max({std::abs(r - other.r), std::abs(g - other.g), std::abs(b - other.b)});
}

Rgb Rgb::times(double factor) const {
  // Rounds to the nearest whole number, so 255 times 0.5 is 128. Nothing is clamped, so a factor
  // above 1 can go past 255.
  const auto scaled = [=](int value) { return static_cast<int>(std::lround(value * factor)); };
  return {scaled(r), scaled(g), scaled(b)};
}

std::ostream& operator<<(std::ostream& out, Rgb color) {
  return out << "rgb(" << color.r << ", " << color.g << ", " << color.b << ")";
}

std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << "(" << box.left << ", " << box.top << ") to (" << box.right << ", " << box.bottom
             << ")";
}

testing::Matcher<Box> IsBox(int left, int top, int right, int bottom) {
  using namespace testing;
  const auto near = [](int value) { return AllOf(Ge(value - 1), Le(value + 1)); };
  // FieldsAre takes the fields in the order Box declares them, so the two orders must stay the
  // same.
  return FieldsAre(near(left), near(top), near(right), near(bottom));
}

Screen::Screen(const std::filesystem::path& png)
    : image_{kWholeScreen.right, kWholeScreen.bottom, {}} {
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy);
  // For a file that cannot be read, cairo returns an error surface whose width is 0, so this check
  // catches that as well as a wrong size.
  if (cairo_image_surface_get_width(surface.get()) != image_.width ||
      cairo_image_surface_get_height(surface.get()) != image_.height) {
    throw std::runtime_error(png.string() + " is not a PNG file of 640 by 480");
  }
  const auto* pixels =
      reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
  // Read as one run without gaps between rows, which holds because 640 pixels of 4 bytes need no
  // padding.
  for (const uint32_t pixel : std::span(pixels, size_t(image_.width) * image_.height)) {
    // Cairo keeps a pixel as one 32-bit number with red in bits 16 to 23, green below it and blue
    // lowest. 0x102030 is stored as 16, 32, 48, and the top byte is dropped.
    for (const int shift : {16, 8, 0}) image_.bytes.push_back(uint8_t(pixel >> shift));
  }
}

Rgb Screen::at(int column, int row) const {
  // Three bytes a pixel, row after row: column 5 of row 240 starts at (240 * 640 + 5) * 3 =
  // 460815. The column must be below 640, or the index lands in the next row.
  const uint8_t* pixel = &image_.bytes.at((size_t(row) * image_.width + column) * 3);
  return {pixel[0], pixel[1], pixel[2]};
}

Box Screen::boxOf(Rgb color, Box within) const {
  return find(within, [&](int x, int y) { return at(x, y).distance(color) <= kTolerance; }).box;
}

Box Screen::boxOfAllBut(Rgb color, Box within) const {
  return find(within, [&](int x, int y) { return at(x, y).distance(color) > kTolerance; }).box;
}

int Screen::count(Rgb color, Box within) const {
  return find(within, [&](int x, int y) { return at(x, y).distance(color) <= kTolerance; }).count;
}

int Screen::pixelsUnlike(const Screen& other, int tolerance, Box within) const {
  // Both screens are read at the same position, so a picture that has merely shifted counts as
  // different wherever its colours change.
  return find(within, [&](int x, int y) { return at(x, y).distance(other.at(x, y)) > tolerance; })
      .count;
}

}  // namespace support
