/*
 * Draws the pieces that present one content: its package, logo, manual, time limit and button
 * prompts. Positions and sizes come from the content's record, textures from preload or from the
 * disc, and prompt texts from the menu's language. The functions are called anew for each frame.
 * What they keep between calls is the texture objects, the shared movie logo and the content that
 * was last at rest.
 */
#include "parvista/menu/presentation.h"

#include <cmath>

#include "parvista/display/font.h"
#include "parvista/display/graphics.h"
#include "parvista/display/latin1.h"
#include "parvista/menu/banner.h"
#include "parvista/menu/language.h"
#include "parvista/menu/menu.h"
#include "parvista/menu/preload.h"
#include "vandix/sdk/demo.h"

namespace {

constexpr f32 kAboveWallpaper = 1;
constexpr f32 kSlideDistance = 150;
constexpr f32 kBannerScale = 1.5f;
constexpr int kMovieLogoAspect = 10;
constexpr f32 kButtonASize = 33.6f;
constexpr f32 kButtonBSize = 28;

struct Prompts {
  const char *menu, *play, *cancel;
};

// Indexed by the menu language, so the order of the rows must match the values of getMenuLanguage.
// The umlaut is converted because a plain literal would hold it in the source's encoding, not as
// one Latin-1 byte.
constexpr Prompts kPrompts[] = {
    {"Press ", "Play -", "Cancel -"},      {"Drücke "_latin1, "Spielen -", "Abbruch -"},
    {"App. sur ", "Jouer -", "Annuler -"}, {"Pulsa ", "Jugar -", "Cancelar -"},
    {"Premi ", "Gioca -", "Annulla -"},
};
constexpr Prompts kUnknownLanguagePrompts{"Press ", "Press -", "Cancel -"};

// The content whose package was last drawn at rest.
DemoContents* olddc;

GXTexObj s_texObjA, s_texObjB;

// One for all movies.
TEXPalette* s_movieLogo_ptr;
GXTexObj s_movieLogoTexObj;

const Prompts& prompts() {
  const std::optional<u8> language = getMenuLanguage();
  return language ? kPrompts[*language] : kUnknownLanguagePrompts;
}

void drawPackageAt(DemoContents* dc, f32 slide) {
  // Until the package has been read, nothing is drawn in its place.
  if (!dc->pkgImageReady_flag) return;
  // A reference, so the depth is written into the content's record and replaces whatever z it had.
  Vec& pos = dc->pkgImagePos;
  pos.z = kAboveWallpaper;
  TEXGetGXTexObjFromPalette(dc->pkgImageTpl_ptr, &dc->pkgImageTexobj, 0);
  drawTexRect({pos.x + slide, pos.y, pos.z}, f32(dc->pkgImageWidth), f32(dc->pkgImageHeight),
              &dc->pkgImageTexobj, GX_BLEND, kOpaqueBlack);
}

void drawFirstImage(const TplSet& file, GXTexObj* texObj, Vec pos, f32 w, f32 h) {
  TEXGetGXTexObjFromPalette(file.tplPtr, texObj, 0);
  drawTexRect(pos, w, h, texObj, GX_REPLACE, kNoColor);
}

void drawPrompt(Vec msg, Vec& button, int type, f32 fontscale, const char* msgText) {
  button.z = kAboveWallpaper;
  drawPressButtonMessage(msg, button, type, fontscale, msgText);
}

}  // namespace

// At 0.25 the old package is 75 to the right of its place and at 0.5 the new one takes over at
// 150. At 0.75 that one is at 75, and at 1 it is in place. Both halves meet at the same offset, so
// the change happens at the far end of the slide.
void drawPkgImage(DemoContents* dc, f32 par) {
  const f32 a = std::abs(par);
  // Updated only at rest, because during a step `dc` is already the content that slides in.
  if (a == 0) olddc = dc;
  // Nothing is drawn until a first call at rest has set olddc.
  if (!olddc) return;

  if (a < 0.5f) {
    drawPackageAt(olddc, 2 * kSlideDistance * a);
  } else {
    drawPackageAt(dc, kSlideDistance - 2 * kSlideDistance * (a - 0.5f));
  }
}

void drawLogo(DemoContents* dc) {
  const Vec pos = dc->logoPos;
  const f32 w = f32(dc->logoWidth), h = f32(dc->logoHeight);
  if (dc->type == CONTENT_MOVIE) {
    // Whole-number division: a logo 205 wide gets a strip 20 high. The strip is placed one logo
    // height from the logo's own position.
    const int stripHeight = dc->logoWidth / kMovieLogoAspect;
    drawTextureRectangle({pos.x, pos.y - h, pos.z}, w, f32(stripHeight), "/movie_logo.tpl",
                         &s_movieLogoTexObj, &s_movieLogo_ptr);
  }

  if (const ContentPath path(dc, "logo.tpl"); path.exists()) {
    drawTextureRectangle(pos, w, h, path.text, &dc->logoTexObj, &dc->logoTexPalette_ptr);
  } else {
    // The banner comes at a fixed scale, so the logo's width and height have no effect on it.
    drawBanner(dc, toS16(pos.x), toS16(pos.y), toS16(kAboveWallpaper), kBannerScale);
  }
}

void displayManual(DemoContents* dc) {
  // Also false while a manual image is still being read, so the text shows until it is there.
  if (dc->manualTplSet.ready) {
    GXTexObj page;
    drawFirstImage(dc->manualTplSet, &page, dc->manualPos, f32(dc->manualWidth),
                   f32(dc->manualHeight));
  } else {
    drawStringWithDetail(getTextManualPos(), kNativeFontSize, 1, getTextManual(), kOpaqueWhite,
                         kNoColor);
  }
  drawTimeLimit(dc);
  drawPressButtonA_Message2(dc);
  drawPressButtonB_Message(dc);
}

void drawTimeLimit(const DemoContents* dc) {
  drawString(dc->timelimit_pos.x, dc->timelimit_pos.y, dc->timeLimitMsg, dc->timelimitFontScale,
             dc->timelimitFontColor);
}

void drawPressButtonA_Message1(DemoContents* dc) {
  drawPrompt(dc->pressA_Msg1Pos, dc->buttonA1_Pos, PROMPT_BUTTON_A, dc->pressA_Msg1FontScale,
             prompts().menu);
}

void drawPressButtonA_Message2(DemoContents* dc) {
  drawPrompt(dc->pressA_Msg2Pos, dc->buttonA2_Pos, PROMPT_BUTTON_A, dc->pressA_Msg2FontScale,
             prompts().play);
}

void drawPressButtonB_Message(DemoContents* dc) {
  drawPrompt(dc->pressB_MsgPos, dc->buttonB_Pos, PROMPT_BUTTON_B, dc->pressB_MsgFontScale,
             prompts().cancel);
}

void drawPressButtonMessage(Vec msg, Vec button, int type, f32 fontscale, const char* msgText) {
  // Tested before the text, so that an unknown type draws neither text nor icon.
  if (type != PROMPT_BUTTON_A && type != PROMPT_BUTTON_B) return;

  // Aligns the text to the right: a text 120 wide at scale 0.5 starts 60 left of msg.x.
  // Translations of any length thus end at the same place beside the icon.
  msg.x -= fontscale * f32(DEMOGetRFTextWidth(msgText));
  drawString(msg.x, msg.y, msgText, fontscale, kOpaqueWhite);
  if (type == PROMPT_BUTTON_A) {
    drawFirstImage(getButtonATexture(), &s_texObjA, button, kButtonASize, kButtonASize);
  } else {
    drawFirstImage(getButtonBTexture(), &s_texObjB, button, kButtonBSize, kButtonBSize);
  }
}
