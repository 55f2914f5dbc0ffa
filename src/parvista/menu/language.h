// The five languages of the prompts and manuals.
#pragma once

#include <optional>

#include "vandix/sdk/os.h"

// The console's language, with Dutch as English. One that does not exist is reported.
std::optional<u8> getMenuLanguage();

// How manual files name that language ("en", "de", ...); English for one that does not exist.
const char* getManualLanguageCode();
