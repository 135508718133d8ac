// A page of a PDF file as an image. Everything here throws `ImageError`.
#pragma once

#include "runtime/engines/images/ImageReader.h"

#include <map>
#include <string>

namespace sheetwright::images {

struct PdfPage {
    NativePath file;
    int index = 0; ///< from 0
};

struct PageSize {
    double width = 0;
    double height = 0;
};

/// Which layers show, by name. The others stay as the file has them.
using LayerStates = std::map<std::u16string, bool>;

/// Of the part that a viewer shows, turned as it shows it.
PageSize sizeInInches(const PdfPage& page);

/// That part on white, in gray or RGB. Another program does the work, under a time limit.
std::unique_ptr<ImageReader> renderPage(const PdfPage& page, const LayerStates& layers, PixelFormat format);

} // namespace sheetwright::images
