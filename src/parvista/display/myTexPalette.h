// Texture files, read in the background.
//
// The drive completes reads in the order they were issued, so each completion belongs to the oldest
// request in a ring. A file that fails to read or is damaged stops the program.
#pragma once

#include "vandix/sdk/dvd.h"
#include "vandix/sdk/tex.h"

struct TplSet {
  TEXPalette* tplPtr;  // set as soon as the read starts; not to be used before `ready`
  int ready;
  DVDFileInfo dvdInfo;
};

// Requests the file and returns at once. A set that has a file keeps it. When the file is not on
// the disc or there is no memory for it, `tplPtr` stays null and the set never becomes ready.
void preLoadTpl(const char* path, TplSet* tplSet);

// The same in steps, for a slot that is not a TplSet: entry() records the request, and the read
// follows at once, with loadTexFinishedCallback as its `cb`.
void entry(int* flag, TEXPalette** pal);
void myTEXGetPaletteAsync(TEXPalette** pal, const char* name, DVDCallback cb, DVDFileInfo* dinfo);
void loadTexFinishedCallback(s32 result, DVDFileInfo* dinfo);
