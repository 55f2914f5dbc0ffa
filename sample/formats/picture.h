// A picture, row by row from the top, with straight (not premultiplied) alpha.
#pragma once

#include <cstddef>
#include <vector>

#include "vandix/machine/graphics_codes.h"

namespace formats {

using vandix::Color;

struct Picture {
  int width = 0, height = 0;
  std::vector<Color> pixels;

  static Picture filled(int width, int height, Color color) {
    return {width, height, std::vector<Color>(size_t(width) * height, color)};
  }

  Color& at(int x, int y) { return pixels[size_t(y) * width + x]; }
  Color at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

}  // namespace formats
