// What is shown of one content, each piece where its layout puts it.
#pragma once

#include "parvista/menu/democontents.h"

// In the menu

// `par` is how far a scroll step has come, in either direction. In its first half the package that
// was last at rest slides out to the right; in its second half that of `dc` slides in.
void drawPkgImage(DemoContents* dc, f32 par);

// The logo, or the banner for want of one. Waits for the disc the first time a logo is drawn.
void drawLogo(DemoContents* dc);

void drawPressButtonA_Message1(DemoContents* dc);

// In the detail view

// The manual page and the three pieces below.
void displayManual(DemoContents* dc);

void drawTimeLimit(const DemoContents* dc);
void drawPressButtonA_Message2(DemoContents* dc);
void drawPressButtonB_Message(DemoContents* dc);

enum : int { PROMPT_BUTTON_A, PROMPT_BUTTON_B };

// A text that ends near `msg`, and a button's icon at `button`. Any other `type` draws nothing.
void drawPressButtonMessage(Vec msg, Vec button, int type, f32 fontscale, const char* msgText);
