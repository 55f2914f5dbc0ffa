// The leak check of a sanitized build.
#pragma once

namespace vandix::host {

// Call before the window is closed. It takes the place of the check at exit, to which all that an
// unloaded graphics driver held would look lost. Does nothing in other builds.
void checkForLeaks();

}  // namespace vandix::host
