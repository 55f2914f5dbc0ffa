// TEX: texture-palette files (.tpl).
#pragma once

#include "vandix/sdk/gx.h"

// A whole file in memory, as it lay on the disc. Its 32-bit offsets cannot hold the host's
// addresses, so they are checked once and resolved whenever an image is asked for.
struct TEXPalette;

// Loads and checks the file if the slot is empty, or panics with the file's name.
void TEXGetPalette(TEXPalette** slot, const char* path);
void TEXReleasePalette(TEXPalette** slot);

// For a file that came into memory some other way. TEXCheckPalette panics with `path` unless the
// file has a first image and all that it describes lies within `length` bytes.
BOOL TEXHasKnownVersion(const TEXPalette* file, u32 length);
void TEXCheckPalette(const TEXPalette* file, u32 length, const char* path);

BOOL TEXHasImage(const TEXPalette* file, u32 index);
void TEXGetGXTexObjFromPalette(const TEXPalette* file, GXTexObj* object, u32 index);
