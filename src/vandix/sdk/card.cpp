/*
 * Answers the card calls from the console's card slots. A slot must pass two tests: its mounted
 * flag, set by CARDMount(), and a fresh probe on each call. Opening and deleting go through
 * CARDCheck() first.
 */
#include "vandix/sdk/card.h"

#include "vandix/machine/console.h"

using vandix::console;

namespace {

std::array<bool, vandix::Cards::kSlotCount> s_mounted{};

}  // namespace

void CARDInit() { s_mounted = {}; }

void __CARDDisable(BOOL disable) { console().lowMemory.memoryCards = !disable; }

BOOL CARDProbe(s32 slot) {
  return console().lowMemory.memoryCards && console().cards.inserted(slot);
}

s32 CARDProbeEx(s32 slot, s32*, s32*) { return CARDProbe(slot) ? CARD_READY : CARD_NO_CARD; }

s32 CARDMount(s32 slot, void*, void (*)()) {
  // Mounting without a card clears the flag; a slot out of range makes at() throw.
  s_mounted.at(slot) = CARDProbe(slot);
  return CARDCheck(slot);
}

s32 CARDCheck(s32 slot) {
  // Taking the card out does not clear the flag, so the slot is ready again once a probe succeeds.
  return s_mounted.at(slot) && CARDProbe(slot) ? CARD_READY : CARD_NO_CARD;
}

s32 CARDOpen(s32 slot, const char* name, CARDFileInfo* fileInfo) {
  if (CARDCheck(slot) != CARD_READY) return CARD_NO_CARD;
  fileInfo->slot = slot;
  return console().cards.holds(slot, name) ? CARD_READY : CARD_NO_FILE;
}

s32 CARDDelete(s32 slot, const char* name) {
  if (CARDCheck(slot) != CARD_READY) return CARD_NO_CARD;
  return console().cards.remove(slot, name) ? CARD_READY : CARD_NO_FILE;
}
