// The movie player, and the way from its pictures to the screen: each picture becomes a luma and a
// chroma texture, and the colour combiner turns those into RGB while it draws.
#pragma once

#include "vandix/kit/mwply.h"
#include "vandix/sdk/gx.h"

struct __movie_params_tag {
  MwsfdInitPrm iprm;
  MwsfdCrePrm cprm;
  MW_PLY_OBJ* ply;
  MwsfdFrmObj frm;  // the picture fetched last
};

extern __movie_params_tag bg_movie_par;

// Once, after DEMOInit.
void sofdec_init();

// Creates the player, for the rest of the run.
void init_movie(__movie_params_tag* par);

int isSofdecPlaying(__movie_params_tag* par);

// Once a frame. Converts a new picture into the two buffers if the next video field is `field`;
// otherwise holds it for the next call and returns 1. The buffers keep their last picture.
int decode_frame_to_tex(__movie_params_tag* par, int field, u8* ybuf, u32 ybuf_size, u8* cbuf,
                        u32 cbuf_size);

// Sets up opaque drawing of the movie picture. restoreColorChannel() must follow that drawing.
void sofdecPrepareTex(const GXTexObj* ytobj, const GXTexObj* ctobj);

// The whole picture, on corners cut to whole units.
void sofdecDrawQuad(Vec topLeft, f32 w, f32 h);
