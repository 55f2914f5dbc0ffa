// A game's manual page, which lies over the upper part of its movie.
#pragma once

#include "art/covers.h"

namespace sample {

// One language's wording.
struct Manual {
  const char* language;  // as in the page's file name
  const char* goal;
  const char *steer, *buttonA, *buttonB;
};

formats::Picture manualImage(const Cover& cover, const Manual& manual);

}  // namespace sample
