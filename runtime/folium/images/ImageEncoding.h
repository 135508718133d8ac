// The encodings of an image stream. Each takes its input row by row and keeps only the encoded bytes.
#pragma once

#include "runtime/engines/images/Encoders.h"

namespace sheetwright::folium {

/// The source is asked for pieces of any length, `size` bytes in all.
std::string flateEncodeInPieces(std::uint64_t size, const images::RowSource& nextPiece);

/// Lossless. A reader's filter gives back the very bits that went in.
std::string jbig2Encode(const images::ImageHeader& header, const images::RowSource& nextRow);

} // namespace sheetwright::folium
