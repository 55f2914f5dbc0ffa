// The contents' movies. Each keeps its subject in the lower middle, where the cube and the package
// show it, and stays dark at the top and along the bottom, where the detail view writes in white.
#pragma once

#include "art/canvas.h"

namespace sample {

// `time` runs from 0 to 1, where the loop closes.
struct Scene {
  void (*paint)(Canvas& canvas, double time);   // the whole screen
  void (*mascot)(Canvas& canvas, double time);  // its subject alone, within kMascotRadius of 0, 0
};

constexpr double kMascotRadius = 100;

extern const Scene kRocketScene, kLakeScene, kDeepSeaScene, kStormScene, kSodaScene, kCityScene,
    kFairScene;

}  // namespace sample
