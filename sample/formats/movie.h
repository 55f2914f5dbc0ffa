// Movies (.sfd).
#pragma once

#include <functional>
#include <optional>

#include "formats/picture.h"
#include "formats/sound.h"

namespace formats {

struct Movie {
  int width = 640, height = 480;
  int rateNumerator = 30'000, rateDenominator = 1001;  // pictures a second
  int frameCount = 0;
  std::function<Picture(int frame)> draw;
  std::optional<Sound> sound = {};
};

// Safe to call from several threads at once.
Bytes movie(const Movie& source);

}  // namespace formats
