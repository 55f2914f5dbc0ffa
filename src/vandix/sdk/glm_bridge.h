// Within the SDK: between its matrices, stored by rows, and GLM's, stored by columns.
#pragma once

#include <glm/mat4x4.hpp>

namespace vandix {

inline glm::mat4 toGlm(const float (*rows)[4], int rowCount = 3) {
  glm::mat4 matrix(1);
  for (int i = 0; i < rowCount * 4; ++i) matrix[i % 4][i / 4] = rows[i / 4][i % 4];
  return matrix;
}

inline void fromGlm(const glm::mat4& matrix, float (*rows)[4], int rowCount = 3) {
  for (int i = 0; i < rowCount * 4; ++i) rows[i / 4][i % 4] = matrix[i % 4][i / 4];
}

}  // namespace vandix
