/*
 * Keeps a table of 624 words, which twist renews as a whole and genrand hands out one by one,
 * scrambled. mti is the next word to use, and two of its values ask for a refill or a seed.
 */
#include "parvista/menu/mtrand.h"

namespace {

constexpr int kWords = 624;
constexpr int kTwistDistance = 397;
constexpr int kNeverSeeded = kWords + 1;
constexpr u32 kDefaultSeed = 4357;

u32 mt[kWords];
int mti = kNeverSeeded;

void twist() {
  // The order matters: from i = 227 on, the distant word is one that this pass has already
  // renewed.
  for (int i = 0; i < kWords; ++i) {
    const u32 y = (mt[i] & 0x80000000) | (mt[(i + 1) % kWords] & 0x7FFFFFFF);
    mt[i] = mt[(i + kTwistDistance) % kWords] ^ (y >> 1) ^ (y & 1 ? 0x9908B0DF : 0);
  }
  mti = 0;
}

}  // namespace

// Only the upper halves of a linear congruential generator are worth having.
void sgenrand(u32 seed) {
  for (u32& word : mt) {
    word = seed & 0xFFFF0000;
    seed = 69069 * seed + 1;
    word |= seed >> 16;
    seed = 69069 * seed + 1;
  }
  mti = kWords;
}

u32 genrand() {
  if (mti == kNeverSeeded) sgenrand(kDefaultSeed);
  if (mti == kWords) twist();

  u32 y = mt[mti++];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680;
  y ^= (y << 15) & 0xEFC60000;
  return y ^ (y >> 18);
}
