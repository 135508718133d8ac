// Encoding pixels that come row by row, so that only the encoded bytes are ever in memory. Everything here
// throws `ImageError`.
#pragma once

#include "runtime/engines/images/Bitmap.h"

#include <functional>
#include <string>

namespace sheetwright::images {

/// Fills in the next row from the top.
using RowSource = std::function<void(WritableBytes row)>;

inline constexpr std::uint32_t kMaxJpegSide = 65500;

/// Gray or RGB, with every component at full resolution. The standard quantization tables are multiplied by
/// `tableFactor`, so smaller is better.
std::string encodeJpeg(const ImageHeader& header, double tableFactor, const RowSource& nextRow);

/// Bitonal rows in the two-dimensional coding of Group 4 facsimile, in which a set bit is black.
std::string encodeGroup4(const ImageHeader& header, const RowSource& nextRow);

} // namespace sheetwright::images
