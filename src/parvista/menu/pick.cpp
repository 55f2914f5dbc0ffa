/*
 * Draws a content at random, each in proportion to its weight.
 */
#include "parvista/menu/pick.h"

#include "parvista/menu/menu.h"
#include "parvista/menu/mtrand.h"
#include "vandix/sdk/card.h"

namespace {

bool isCardInSlotB() {
  s32 result;
  // The probe is repeated while the slot is busy, as only a final result tells whether a card is
  // there.
  do {
    result = CARDProbeEx(CARD_SLOT_B, nullptr, nullptr);
  } while (result == CARD_BUSY);
  return result == CARD_READY;
}

}  // namespace

int getAutoRunItemIdx() {
  const bool noViolence = isCardInSlotB();
  const auto weightOf = [=](const DemoContents& dc) -> u32 {
    return noViolence && dc.type == CONTENT_MOVIE && dc.violence_flag ? 0 : dc.probability;
  };

  u32 sum = 0;
  for (const DemoContents& dc : getContents()) sum += weightOf(dc);
  if (sum == 0) return -1;

  // The total ends at the sum, which is above the wedge.
  const u32 wedge = genrand() % sum;
  u32 total = 0;
  // Weights 2, 0 and 3 sum to 5: wedges 0 and 1 give index 0, wedges 2 to 4 give index 2. A weight
  // of 0 can't be picked, since it doesn't raise the total.
  for (int i = 0;; ++i) {
    total += weightOf(g_demoContents[i]);
    if (total > wedge) return i;
  }
}
