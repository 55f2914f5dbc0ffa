// The screen for a disc with nothing to show.
#pragma once

#include <span>

#include "vandix/sdk/types.h"

// Stays until the reset button takes the console to its system menu.
[[noreturn]] void noAvailableContentsPhase();

// English for a language that does not exist.
void getNoAvailableContentsMsg(std::span<char> msg, u8 lang);
