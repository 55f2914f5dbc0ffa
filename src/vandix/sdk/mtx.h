// MTX: matrices, row by row, acting on column vectors. A result may be one of the arguments.
#pragma once

#include "vandix/sdk/types.h"

struct Vec {
  f32 x, y, z;
};

using Mtx = f32[3][4];
using Mtx44 = f32[4][4];

void C_MTXIdentity(Mtx m);
void C_MTXCopy(const Mtx source, Mtx destination);
void C_MTXConcat(const Mtx a, const Mtx b, Mtx ab);
void C_MTXInvXpose(const Mtx source, Mtx inverseTranspose);
void C_MTXScale(Mtx m, f32 x, f32 y, f32 z);
void C_MTXTrans(Mtx m, f32 x, f32 y, f32 z);

// Right-handed, about the axis 'x', 'y' or 'z'.
void C_MTXRotRad(Mtx m, char axis, f32 radians);

void C_MTXLookAt(Mtx m, const Vec* eye, const Vec* up, const Vec* target);
void C_MTXPerspective(Mtx44 m, f32 fovYDegrees, f32 aspect, f32 near, f32 far);
