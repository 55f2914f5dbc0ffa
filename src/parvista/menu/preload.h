// The textures that are read behind the loading screen and kept for the whole run.
#pragma once

#include "parvista/menu/democontents.h"

// Requests the menu's own textures and every content's, then loads the drummers. Once, after
// initMenu. Panics if a texture that the menu waits for is missing.
void preLoadTextures();

// Whether the menu's own textures and the manual images are there. The others were requested before
// any banner, so they are there when the banners are.
int isFinishedPreLoad();

// A missing screenshot or package image is replaced by /cube.tpl; a missing manual image is left
// out.
void preLoadScreenshot(DemoContents* dc);
void preLoadPkgImage(DemoContents* dc);
void preLoadManualTpl(DemoContents* dc);

const TplSet& getButtonATexture();
const TplSet& getButtonBTexture();
const TplSet& getWallpaperTexture();
const TplSet& getArrowsTexture();
