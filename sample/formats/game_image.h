// Game images (.qvb).
#pragma once

#include "formats/bytes.h"

namespace formats {

// `program` is a Linux executable or a #! script. An empty `banner` means none.
Bytes gameImage(const Bytes& program, const Bytes& banner = {});

}  // namespace formats
