// Whole text files from the disc.
#pragma once

#include <span>

// Reads the file and closes its text with a NUL. `buf` is 32-byte aligned. The disc-error screens
// and the reset button work while it waits. Returns 1, or panics with the name of a file that is
// missing, unreadable or too long.
int readTextFile(std::span<char> buf, const char* path);
