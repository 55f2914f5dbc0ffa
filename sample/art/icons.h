// The small pictures that belong to no content.
#pragma once

#include <string>

#include "art/canvas.h"

namespace sample {

// The button "A" or "B", in its own colour.
void drawButton(Canvas& canvas, Point centre, double radius, char letter);
formats::Picture buttonIcon(char letter);

// Left, right, left pressed and right pressed, side by side.
formats::Picture arrows();

// The strip below a movie's logo.
formats::Picture filmStrip();

// A word on a plain plate.
formats::Picture badge(const std::string& word);

// For a content that has no banner, and for one that has no package.
formats::Picture spareBanner();
formats::Picture sparePackage();

}  // namespace sample
