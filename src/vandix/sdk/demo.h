// DEMO: controller start-up, and plain text in the ROM font.
#pragma once

#include "vandix/sdk/os.h"
#include "vandix/sdk/vi.h"

// The program's display framework supplies this.
GXRenderModeObj* DEMOGetRenderModeObj();

void DEMOPadInit();

// Loads the font into the current heap, or panics. Sets the font's own size and a spacing of -1.
OSFontHeader* DEMOInitROMFont();

enum { DEMO_FONT_OPAQUE };

// Sets up drawing in pixels from the top-left corner, in place of the caller's camera.
void DEMOInitCaption(s32 fontType, s32 width, s32 height);

// Both in pixels. They hold for all three functions below, until they are set again.
void DEMOSetROMFontSize(s16 size, s16 spacing);

// Of the widest line, and of all lines.
int DEMOGetRFTextWidth(const char* text);
int DEMOGetRFTextHeight(const char* text);

void DEMORFPuts(s16 x, s16 y, s16 z, const char* text);
