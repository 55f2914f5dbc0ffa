/*
 * Copies the pads at the console's four ports into status records and remembers, in one bit mask,
 * which ports were found empty. A port whose bit is set keeps reading as absent, even with a pad
 * plugged in again, until PADReset or PADInit clears the bit.
 */
#include "vandix/sdk/pad.h"

#include "vandix/machine/console.h"

using vandix::console;

namespace {

u32 s_lostPorts = 0;

}  // namespace

void PADInit() { s_lostPorts = 0; }

void PADRead(PADStatus status[PAD_PORT_COUNT]) {
  for (int port = 0; port < PAD_PORT_COUNT; ++port) {
    const std::optional<vandix::host::Pad>& pad = console().ports.pads.at(port);
    // Port 0 is the top bit, so port 2 gives 0x20000000; PADReset takes the same layout.
    const u32 bit = PAD_PORT0_BIT >> port;
    if (pad && !(s_lostPorts & bit)) {
      status[port] = {pad->buttons,
                      pad->stickX,
                      pad->stickY,
                      pad->substickX,
                      pad->substickY,
                      pad->triggerLeft,
                      pad->triggerRight,
                      0,
                      0,
                      PAD_VALID};
    } else {
      s_lostPorts |= bit;
      status[port] = {};
      status[port].err = PAD_NO_CONTROLLER;
    }
  }
}

void PADReset(u32 portBits) { s_lostPorts &= ~portBits; }

void __PADDisableRecalibration(BOOL disable) { console().lowMemory.recalibration = !disable; }

u32 SIProbe(s32 port) { return console().ports.pads.at(port) ? SI_CONTROLLER : SI_NO_RESPONSE; }
