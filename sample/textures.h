// Chooses how pictures are stored: in 16 bits a texel, unless they need smooth transparency.
#pragma once

#include <vector>

#include "formats/bytes.h"
#include "formats/picture.h"

namespace sample {

// Each makes one texture file.
formats::Bytes opaqueTextures(const std::vector<formats::Picture>& pictures);  // dithered
formats::Bytes spriteTextures(const std::vector<formats::Picture>& pictures);
formats::Bytes fineTextures(const std::vector<formats::Picture>& pictures);

}  // namespace sample
