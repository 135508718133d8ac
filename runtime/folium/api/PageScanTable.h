// Reading page content. The pointers and spans returned are borrowed from the object that was asked.
#pragma once

#include "runtime/folium/api/ContentObject.h"
#include "runtime/folium/api/FontTables.h"
#include "runtime/folium/api/GraphicsState.h"
#include "runtime/folium/api/PathData.h"

namespace sheetwright::folium {

struct PageScanTable : PageScanFontOperations {
    int (*contentCount)(const Content* content);
    Element* (*contentElem)(const Content* content, int index);

    ElementType (*elemType)(const Element* element);
    /// In the space of the content that holds the element. Line widths and the clip are left out.
    Rect (*elemBBox)(const Element* element);
    GraphicsState (*elemGState)(const Element* element);
    Matrix (*elemMatrix)(const Element* element);
    Clip* (*elemClip)(const Element* element);
    /// The state at the start of a page: thin, solid and black.
    GraphicsState (*defaultGState)();

    PathData (*pathData)(const Element* path);
    PaintOp (*pathPaintOp)(const Element* path);

    int (*clipElemCount)(const Clip* clip);
    Element* (*clipElem)(const Clip* clip, int index);

    Content* (*containerContent)(const Element* container);

    int (*textRunCount)(const Element* text);
    Matrix (*textRunMatrix)(const Element* text, int run);
    /// From the font's descent to its ascent, with the run's matrix applied.
    Quad (*textRunQuad)(const Element* text, int run);
    /// In text space: scaled by the text state, but not by the run's matrix.
    Point (*textRunAdvance)(const Element* text, int run);

    Atom (*colorSpaceFamily)(const ColorSpace* space);
    /// For a Pattern space, those of the space beneath it.
    int (*colorSpaceComps)(const ColorSpace* space);
};

} // namespace sheetwright::folium
