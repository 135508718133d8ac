// The bitmap in a document that one program has embedded in another's file: the document's own, or the one
// with which it presents itself.
#pragma once

#include "runtime/engines/images/Bitmap.h"

namespace sheetwright::images {

/// The largest uncompressed one, in RGB. Throws `ImageError` when there is none.
Bitmap readEmbeddedBitmap(Bytes document);

} // namespace sheetwright::images
