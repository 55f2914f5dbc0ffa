// The kit's movie player. A movie that is missing or has no picture to decode is a kit error.
// While the drive is not ready, the movie stands still and is silent.
#pragma once

#include "vandix/sdk/types.h"

enum MwsfdDecSvr { MWSFD_DEC_SVR_IDLE };
enum MwsfdBufFmt { MWSFD_BUFFMT_DEFAULT };

enum MwsfdStat {
  MWSFD_STAT_STOP,
  MWSFD_STAT_PREP,  // until the program has had the movie's first picture
  MWSFD_STAT_PLAYING,
  MWSFD_STAT_PLAYEND,  // which a loop never reaches
};

struct MwsfdInitPrm {
  f32 vhz;           // fields a second
  s32 disp_cycle;    // fields from one fetch to the next
  s32 disp_latency;  // fields from a fetch until the picture is seen
  MwsfdDecSvr dec_svr;
};

struct MwsfdCrePrm {
  s32 ftype;
  s32 max_bps;
  s32 max_width, max_height;
  s32 nfrm_pool_wk;
  void* work;
  s32 wksize;
  MwsfdBufFmt buffmt;
};

struct MwsfdFrmObj {
  const u8* bufadr;  // null for no picture
};

struct MW_PLY_OBJ;

struct MwsfdIf {
  void (*Stop)(MW_PLY_OBJ* player);
  MwsfdStat (*GetStat)(MW_PLY_OBJ* player);
};

struct MW_PLY_OBJ {
  const MwsfdIf* vtbl;
};

void mwPlyInitSfdFx(const MwsfdInitPrm* parameters);
s32 mwPlyCalcWorkCprmSfd(const MwsfdCrePrm* parameters);

// Null without a large enough work area.
MW_PLY_OBJ* mwPlyCreateSofdec(const MwsfdCrePrm* parameters);

void mwPlyStartFnameLp(MW_PLY_OBJ* player, const char* path);

// Gives each picture once. It stays good until it is released, also across a stop or a start.
void mwPlyGetCurFrm(MW_PLY_OBJ* player, MwsfdFrmObj* frame);
void mwPlyRelCurFrm(MW_PLY_OBJ* player);

// In whole tiles, and at most the player's largest size. Pictures are scaled to it.
void mwPlyFxSetOutBufSize(MW_PLY_OBJ* player, s32 width, s32 height);

// Luma as GX_TF_I8; chroma at half the size as GX_TF_IA8, with Cb in alpha and Cr in intensity.
void mwPlyFxCnvFrmY84C44(MW_PLY_OBJ* player, const MwsfdFrmObj* frame, void* luma, void* chroma);
