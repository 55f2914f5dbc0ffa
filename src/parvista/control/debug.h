// The two screens that the debug mode shows before all else. On both, the reset button leads to the
// system menu.
#pragma once

// Names the build, for 121 frames or until a controller is touched. Uses up no press.
void showDebugDisclaimer();

// Sets the console's language and deletes the saved rating configuration. A or START leaves it.
void showDebugMenu();
