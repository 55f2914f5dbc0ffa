// The contents table: everything that is known about each item on the disc.
#pragma once

#include "parvista/display/myTexPalette.h"
#include "vandix/sdk/qvb.h"

enum ContentType : int { CONTENT_GAME, CONTENT_MOVIE, CONTENT_CM, CONTENT_NEWS, CONTENT_SCHEDULE };

// Positions are top-left corners in screen space, and colours are 0xRRGGBBAA. A disc may configure
// more than this menu shows; those members are marked "stored only".
struct DemoContents {
  ContentType type;
  char folder[256];
  char texturePath[512];  // the screenshot
  char qvbPath[257];      // the game image
  char qvbArg[256];       // "NULL" for none
  char comment[1024];     // the README text; stored only
  char headline[128];     // stored only
  char timeLimitMsg[128];
  char notification[1024];  // stored only
  int violence_flag;

  Vec logoPos;
  Vec title_pos, comment_pos, screenshot_pos, maker_pos;  // stored only
  Vec timelimit_pos;
  Vec manualPos;
  Vec pressA_Msg1Pos, pressA_Msg2Pos, pressB_MsgPos;  // where each prompt's text ends
  Vec buttonA1_Pos, buttonA2_Pos, buttonB_Pos;
  Vec headlinePos, ratingInsertionPos;    // stored only
  u32 headlineFontColor;                  // stored only
  int screenshotWidth, screenshotHeight;  // stored only
  int logoWidth, logoHeight;
  int manualWidth, manualHeight;
  int ratingInsertionWidth, ratingInsertionHeight;  // stored only
  f32 titleFontScale, commentFontScale;             // stored only
  f32 timelimitFontScale;
  u32 timelimitFontColor;
  f32 pressA_Msg1FontScale, pressA_Msg2FontScale, pressB_MsgFontScale;

  // The screenshot is loaded and never drawn.
  TEXPalette* texpalette_ptr;
  GXTexObj texobj;  // not used
  int texLoading_flag, texReady_flag;
  DVDFileInfo texInfo;

  TEXPalette* manTexPalette_ptr;  // not used
  GXTexObj manTexObj;             // not used
  TEXPalette* logoTexPalette_ptr;
  GXTexObj logoTexObj;

  alignas(32) DVDBanner banner;
  DVDFileInfo bannerDVDFileInfo;
  int bannerReady_flag;
  int bannerOpened_flag;    // stored only
  QVBFileInfo qvbFileInfo;  // the game image, opened for its banner
  int qvbOpened_flag;       // stored only

  // For the launched program.
  int timelimit;  // minutes; counts only with forceReset
  int memCardEnable;
  int forceReset;

  // All stored only.
  int rating;
  Vec ratingPos;
  int ratingWidth, ratingHeight;
  Vec germanRatingPos;
  int germanRatingWidth, germanRatingHeight;
  Vec germanRatingInsertionPos;
  int germanRatingInsertionWidth, germanRatingInsertionHeight;
  int animationFrames, animationInterval, animationSwitchingInterval, animationType;
  int currentFrame;

  int probability;          // the weight in the unattended pick
  int ratingInsertionTime;  // stored only

  // The bodies of the content's three sections in the configuration text.
  const char* localConf_ptr;
  const char* readMe_ptr;
  const char* notification_ptr;

  TEXPalette* pkgImageTpl_ptr;
  GXTexObj pkgImageTexobj;
  int pkgImageLoading_flag, pkgImageReady_flag;
  DVDFileInfo pkgImageFileInfo;
  Vec pkgImagePos;
  int pkgImageWidth, pkgImageHeight;

  u8 useRatingBitmap_flag, useGermanRatingBitmap_flag;
  TplSet userRatingBitmap;  // loaded and never drawn
  TplSet manualTplSet;
};

inline constexpr int kMaxContents = 100;
extern DemoContents g_demoContents[kMaxContents];

// The bodies of the DEFAULT and MENU sections in the configuration text.
extern const char* g_defaultConf_ptr;
extern const char* g_menuConf_ptr;

// The disc path of a file in the content's folder.
struct ContentPath {
  ContentPath(const DemoContents* dc, const char* file);
  bool exists() const { return DVDConvertPathToEntrynum(text) != -1; }

  char text[512];
};
