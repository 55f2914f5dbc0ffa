// Tibbet, a quick coral fox, and Gorvan, a shaggy teal yak, each behind a drum.
#pragma once

#include <vector>

#include "art/canvas.h"

namespace sample {

enum class Drummer { Tibbet, Gorvan };

// Left and right are the drummer's own, so a left hit lands on the right of the picture.
enum class Action { Idle, Left, Right, Clap, Both };

constexpr int kDrummerSize = 160;

// Draws into the square of kDrummerSize at 0, 0. `progress` runs from 0 to 1 through the action.
// Every action begins from the first idle pose, and all but idling end in it.
void drawDrummer(Canvas& canvas, Drummer drummer, Action action, double progress);

// The frames of one sprite sheet.
std::vector<formats::Picture> drummerSheet(Drummer drummer, Action action);

}  // namespace sample
