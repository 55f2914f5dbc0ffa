// All that the sample disc has to say out loud.
#pragma once

#include <vector>

#include "formats/sound.h"

namespace sample {

// Ends in a rest, since the menu starts it again up to a frame late.
formats::Sound music();

// In the order of the sound bank: cancel, okai, a drum, start, the other drum.
std::vector<formats::Sound> effects();

// A quiet bed for a content's movie that loops seamlessly and sits well under the music.
formats::Sound ambience(int content, double seconds);

}  // namespace sample
