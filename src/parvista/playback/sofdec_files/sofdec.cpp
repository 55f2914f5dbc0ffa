#include "parvista/playback/sofdec_files/sofdec.h"

#include "parvista/display/DEMO/MyDEMOInit.h"
#include "parvista/display/drawstate.h"
#include "vandix/kit/adxm.h"

__movie_params_tag bg_movie_par;

namespace {

GXRenderModeObj* rmode;

// 1 while a fetched picture waits for its field.
int skip_field;

// Studio-range BT.601 to RGB:
//   R = 1.1608 Y + 1.5961 Cr - 0.8706
//   G = 1.1608 Y - 0.3922 Cb - 0.8118 Cr + 0.5333
//   B = 1.1608 Y + 2.0196 Cb - 1.0824
// A lane can only add or subtract, not both, so green is worked out in the alpha lane. No constant
// can exceed 1, so the first two stages work at half scale.
void setTevPrm(GXTexMapID ytexmap, GXTexMapID ctexmap) {
  GXSetNumTexGens(2);
  GXSetTexGen(GX_TEXCOORD0, GX_TG_MTX2x4, GX_TG_TEX0, GX_IDENTITY);
  GXSetTexGen(GX_TEXCOORD1, GX_TG_MTX2x4, GX_TG_TEX0, GX_IDENTITY);
  GXSetNumTevStages(4);
  GXSetNumChans(0);

  GXSetTevRegister(GX_TEVREG0, {-111, 0, -138, 68});
  GXSetTevKonst(0, {102, 0, 255, 50});
  GXSetTevKonst(1, {148, 0, 148, 148});
  GXSetTevKonst(2, {203, 0, 5, 207});
  GXSetTevKonst(3, {0, 255, 0, 0});

  // A chroma texel has Cr in its colour and Cb in its alpha.
  GXSetTevSwapTable(GX_TEV_SWAP0, GX_RED, GX_GREEN, GX_BLUE, GX_ALPHA);
  GXSetTevSwapTable(GX_TEV_SWAP1, GX_RED, GX_ALPHA, GX_ALPHA, GX_ALPHA);
  GXSetTevSwapTable(GX_TEV_SWAP2, GX_RED, GX_RED, GX_ALPHA, GX_RED);

  // The offsets, and as much of the chroma as fits at half scale.
  GXSetTevOrder(0, GX_TEXCOORD0, ctexmap, GX_COLOR_NULL);
  GXSetTevLanes(0, {GX_CC_ZERO, GX_CC_TEXC, GX_CC_KONST, GX_CC_C0, GX_TEV_ADD, 1, FALSE},
                {GX_CA_ZERO, GX_CA_TEXA, GX_CA_KONST, GX_CA_A0, GX_TEV_SUB, 1, FALSE});
  GXSetTevKonstSel(0, GX_TEV_KCSEL_K0, GX_TEV_KASEL_K0_A);
  GXSetTevSwap(0, GX_TEV_SWAP0, GX_TEV_SWAP1);

  // The luma, and up to full scale.
  GXSetTevOrder(1, GX_TEXCOORD1, ytexmap, GX_COLOR_NULL);
  GXSetTevLanes(1, {GX_CC_ZERO, GX_CC_TEXC, GX_CC_KONST, GX_CC_CPREV, GX_TEV_ADD, 2, FALSE},
                {GX_CA_ZERO, GX_CA_TEXA, GX_CA_KONST, GX_CA_APREV, GX_TEV_ADD, 2, FALSE});
  GXSetTevKonstSel(1, GX_TEV_KCSEL_K1, GX_TEV_KASEL_K1_A);
  GXSetTevSwap(1, GX_TEV_SWAP0, GX_TEV_SWAP0);

  // The rest of the chroma.
  GXSetTevOrder(2, GX_TEXCOORD0, ctexmap, GX_COLOR_NULL);
  GXSetTevLanes(2, {GX_CC_ZERO, GX_CC_TEXC, GX_CC_KONST, GX_CC_CPREV},
                {GX_CA_ZERO, GX_CA_TEXA, GX_CA_KONST, GX_CA_APREV, GX_TEV_SUB});
  GXSetTevKonstSel(2, GX_TEV_KCSEL_K2, GX_TEV_KASEL_K2_A);
  GXSetTevSwap(2, GX_TEV_SWAP0, GX_TEV_SWAP2);

  // Green moves into its place.
  GXSetTevOrder(3, GX_TEXCOORD_NULL, GX_TEXMAP_NULL, GX_COLOR_NULL);
  GXSetTevLanes(3, {GX_CC_CPREV, GX_CC_APREV, GX_CC_KONST, GX_CC_ZERO},
                {GX_CA_ZERO, GX_CA_ZERO, GX_CA_ZERO, GX_CA_ZERO});
  GXSetTevKonstSel(3, GX_TEV_KCSEL_K3, GX_TEV_KASEL_1);
  GXSetTevSwap(3, GX_TEV_SWAP0, GX_TEV_SWAP0);
}

void setTevNew(const GXTexObj* ytobj, const GXTexObj* ctobj) {
  GXLoadTexObj(ytobj, GX_TEXMAP0);
  GXLoadTexObj(ctobj, GX_TEXMAP1);
  setTevPrm(GX_TEXMAP0, GX_TEXMAP1);
  GXSetBlendMode(GX_BM_BLEND, GX_BL_ONE, GX_BL_ZERO, GX_LO_CLEAR);
}

void setVtxDescNew() { setVertexFormat({kWholePosition, kFloatTexCoord}); }

MwsfdStat statusOf(__movie_params_tag* par) { return par->ply->vtbl->GetStat(par->ply); }

}  // namespace

void sofdec_init() { rmode = DEMOGetRenderModeObj(); }

void init_movie(__movie_params_tag* par) {
  par->iprm = {.vhz = VIGetTvFormat() == VI_PAL ? 50.0f : 59.94f,
               .disp_cycle = 1,
               .disp_latency = 1,
               .dec_svr = MWSFD_DEC_SVR_IDLE};
  mwPlyInitSfdFx(&par->iprm);

  MwsfdCrePrm& cprm = par->cprm;
  cprm = {};
  cprm.ftype = 1;
  cprm.max_bps = 3'000'000;
  cprm.max_width = 640;
  cprm.max_height = 480;
  cprm.nfrm_pool_wk = 2;
  cprm.buffmt = MWSFD_BUFFMT_DEFAULT;
  cprm.wksize = mwPlyCalcWorkCprmSfd(&cprm);
  cprm.work = allocateOrPanic(cprm.wksize, "the movie player");

  par->ply = mwPlyCreateSofdec(&cprm);
  if (!par->ply) OS_PANIC("the movie player cannot be created");
}

int isSofdecPlaying(__movie_params_tag* par) { return statusOf(par) == MWSFD_STAT_PLAYING; }

int decode_frame_to_tex(__movie_params_tag* par, int field, u8* ybuf, u32 ybuf_size, u8* cbuf,
                        u32 cbuf_size) {
  if (!skip_field) {
    ADXM_ExecMain();
    if (statusOf(par) == MWSFD_STAT_PLAYEND) return 0;
    mwPlyGetCurFrm(par->ply, &par->frm);
  }
  if (!par->frm.bufadr) return skip_field;

  skip_field = VIGetNextField() != u32(field);
  if (skip_field) return 1;

  mwPlyFxSetOutBufSize(par->ply, rmode->fbWidth, rmode->xfbHeight);
  mwPlyFxCnvFrmY84C44(par->ply, &par->frm, ybuf, cbuf);
  mwPlyRelCurFrm(par->ply);
  DCFlushRangeNoSync(ybuf, ybuf_size);
  DCFlushRangeNoSync(cbuf, cbuf_size);
  return 0;
}

void sofdecPrepareTex(const GXTexObj* ytobj, const GXTexObj* ctobj) {
  setTevNew(ytobj, ctobj);
  loadTextureScale(1, 1);
}

void sofdecDrawQuad(Vec topLeft, f32 w, f32 h) {
  setVtxDescNew();
  sendQuad({topLeft, w, h}, kWholePosition, sendWholeImage);
}
