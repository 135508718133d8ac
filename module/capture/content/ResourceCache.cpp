/*
 * Makes each resource when it is first asked for and returns the same pointer from then on.
 * Everything is made in the document last given to the reset, which therefore has to come before
 * any request.
 */
#include "module/capture/content/ResourceCache.h"

#include "module/capture/content/FillPatterns.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"

namespace sheetwright {

void ResourceCache::reset(folium::ObjectDoc* document) {
    *this = {};
    // Set after the assignment above, which clears this pointer along with the cached ones.
    ownerDocument_ = document;
}

const folium::ColorSpace* ResourceCache::patternColorSpace() {
    if (!patternColorSpace_)
        patternColorSpace_ =
            PageCraft.newColorSpaceFromObj(MakeArray(ownerDocument_, {"Pattern"_atom, "DeviceRGB"_atom}));
    return patternColorSpace_;
}

const folium::Pattern* ResourceCache::fillPattern(PlotStyleFill style) {
    // A reference into the map, where a new style starts as null, so assigning to it below also
    // stores the pattern.
    const folium::Pattern*& pattern = fillPatterns_[style];
    if (!pattern)
        pattern = WriteTilingPattern(ownerDocument_, PatternCellFor(style));
    return pattern;
}

const folium::ExtGState* ResourceCache::opacityState(double opacity) {
    if (opacity >= 1)
        return nullptr;
    // Opacities match only when exactly equal.
    const folium::ExtGState*& cached = opacityStates_[opacity];
    if (!cached) {
        folium::ExtGState* state = PageCraft.newExtGState(ownerDocument_);
        PageCraft.extGStateSetOverprintMode(state, 0);
        PageCraft.extGStateSetBlendMode(state, "Normal"_atom);
        PageCraft.extGStateSetFillAlpha(state, folium::floatToFixed(opacity));
        PageCraft.extGStateSetStrokeAlpha(state, folium::floatToFixed(opacity));
        cached = state;
    }
    return cached;
}

} // namespace sheetwright
