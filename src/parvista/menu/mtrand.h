// Random numbers: the Mersenne Twister MT19937, seeded as in 1998.
#pragma once

#include "vandix/sdk/types.h"

void sgenrand(u32 seed);

// Seeds itself with 4357 if nobody has.
u32 genrand();
