// A content's own pictures, all made from its scene and its title. Those with a size in
// texts/integrated.txt are drawn at that size.
#pragma once

#include <string>

#include "art/scenes.h"

namespace sample {

struct Cover {
  std::string lead, name;  // the title's small and large line
  std::string genre;
  Colour colour;
  const Scene& scene;
};

constexpr int kBannerWidth = 96, kBannerHeight = 32;

// Both lines, the large one on the baseline through `anchor`.
void drawTitle(Canvas& canvas, const Cover& cover, Point anchor, double width);

formats::Picture packageImage(const Cover& cover);
formats::Picture logoImage(const Cover& cover);
formats::Picture bannerImage(const Cover& cover);

// What the cube shows of the movie's first picture.
formats::Picture stillImage(const Cover& cover);

// `time` runs from 0 to 1.
formats::Picture movieFrame(const Cover& cover, double time);

}  // namespace sample
