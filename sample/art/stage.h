// The festival stage on which the menu plays. Its podiums and its sign stand where the drummers
// and the logos of texts/integrated.txt appear.
#pragma once

#include <vector>

#include "formats/picture.h"

namespace sample {

formats::Picture wallpaper();

// Three stages of the animation and the closing picture.
std::vector<formats::Picture> loadingScreens();

// The four panes of glass around the cube. Any of them may come to lie over the movie.
std::vector<formats::Picture> shellPanes();

}  // namespace sample
