/*
 * Hands both values on unchanged, so the caller keeps them in range.
 */
#include "parvista/control/parvista.h"

#include "vandix/sdk/card.h"
#include "vandix/sdk/os.h"

void resetButtonTimer(u8 m) { __OSSetResetButtonTimer(m); }
void disableCard(int b) { __CARDDisable(b); }
