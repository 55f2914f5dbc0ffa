// Latin-1 text in the ROM font, in screen space. Lines break at "\n" and "\r\n"; nothing wraps.
#pragma once

#include "vandix/sdk/mtx.h"
#include "vandix/sdk/os.h"

// The size at which a texel of the font is one unit.
inline constexpr f32 kNativeFontSize = 24;

// Once, after DEMOInit. The DEMO library's own text functions need it too.
void initFont();
OSFontHeader* getOSFontHeader();

// `pos` is the top left of the first glyph and `size` the height of a line; `ratio` makes glyphs
// wider and lines lower. `bgclr` fills a box behind each glyph. Returns the widest line's width.
f32 drawStringWithDetail(Vec pos, f32 size, f32 ratio, const char* str, u32 fntclr, u32 bgclr);

// At the native size.
void drawColoredString(f32 x, f32 y, f32 z, const char* str, u32 fntclr, u32 bgclr);

// At z = 1, without boxes.
f32 drawString(f32 x, f32 y, const char* str, f32 fontscale, u32 color);
