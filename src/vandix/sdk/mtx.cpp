/*
 * Computes the matrices with GLM, converting from rows to columns and back. The arguments are
 * converted into separate matrices before anything is written, which is why a result may overwrite
 * its own source.
 */
#include "vandix/sdk/mtx.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "vandix/sdk/glm_bridge.h"

using vandix::fromGlm;
using vandix::toGlm;

namespace {

const glm::mat4 kIdentity(1);

glm::vec3 vector(const Vec* v) { return {v->x, v->y, v->z}; }

}  // namespace

void C_MTXIdentity(Mtx m) { fromGlm(kIdentity, m); }
void C_MTXCopy(const Mtx source, Mtx destination) { fromGlm(toGlm(source), destination); }
void C_MTXConcat(const Mtx a, const Mtx b, Mtx ab) { fromGlm(toGlm(a) * toGlm(b), ab); }

void C_MTXInvXpose(const Mtx source, Mtx inverseTranspose) {
  // The cut to 3 × 3 drops the translation, which must not move normals. A scale of 2 becomes 0.5.
  fromGlm(glm::mat4(glm::transpose(glm::inverse(glm::mat3(toGlm(source))))), inverseTranspose);
}

void C_MTXScale(Mtx m, f32 x, f32 y, f32 z) { fromGlm(glm::scale(kIdentity, {x, y, z}), m); }
void C_MTXTrans(Mtx m, f32 x, f32 y, f32 z) { fromGlm(glm::translate(kIdentity, {x, y, z}), m); }

void C_MTXRotRad(Mtx m, char axis, f32 radians) {
  // Exactly one of 'x', 'y' and 'z' must match; any other letter, capitals included, gives a zero
  // axis without direction.
  fromGlm(glm::rotate(kIdentity, radians, glm::vec3(axis == 'x', axis == 'y', axis == 'z')), m);
}

void C_MTXLookAt(Mtx m, const Vec* eye, const Vec* up, const Vec* target) {
  // GLM takes the target before the up vector.
  fromGlm(glm::lookAt(vector(eye), vector(target), vector(up)), m);
}

void C_MTXPerspective(Mtx44 m, f32 fovYDegrees, f32 aspect, f32 near, f32 far) {
  fromGlm(glm::perspective(glm::radians(fovYDegrees), aspect, near, far), m, 4);
}
