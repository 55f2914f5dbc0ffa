// The sample disc's contents: what to make for each line of texts/integrated.txt, in its order.
#pragma once

#include <vector>

#include "art/manual.h"

namespace sample {

// What the menu finds to put on the sign, in the order in which it looks.
enum class Nameplate { Logo, BannerFile, BannerInImage, SpareBanner };

struct Content {
  std::string folder;  // its game image has the same name
  Cover cover;
  Nameplate nameplate;
  int movieFrames;
  std::vector<Manual> manuals = {};
};

const std::vector<Content>& contents();

}  // namespace sample
