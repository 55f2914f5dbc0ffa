// A content's banner, which stands in for a missing logo.
#pragma once

#include "parvista/menu/democontents.h"

// Starts reading the folder's opening.bnr, or else the banner inside the game image, or else
// /no_banner.bnr. `bannerReady_flag` is set in the end whatever happens: a banner that cannot be
// had is reported and stays transparent. One content at a time.
void loadBannerAsync(DemoContents* dc);

// 96 × `scale` units wide. Draws nothing until the banner is ready.
void drawBanner(const DemoContents* dc, int x, int y, int z, f32 scale);
