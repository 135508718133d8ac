// The arithmetic of matrices.
#pragma once

#include "runtime/folium/api/Numbers.h"

namespace sheetwright::folium {

/// The matrix that applies `second`, then `first`.
Matrix matrixConcat(const Matrix& first, const Matrix& second);

Point matrixTransformPoint(const Matrix& matrix, Point point);

/// The bounding rectangle of the mapped corners. An empty rectangle stays empty.
Rect matrixTransformRect(const Matrix& matrix, const Rect& rect);

} // namespace sheetwright::folium
