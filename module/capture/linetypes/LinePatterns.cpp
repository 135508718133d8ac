/*
 * Reads the dash array in force and rescales or shifts it for the curve being drawn.
 * DashPatternFor gives a pattern, and a ScaledLinetypeScope built on one multiplies the array in
 * the shared graphics state until the scope ends. That state applies to a path when it is written,
 * so the scope flushes the pending path before both changes.
 */
#include "module/capture/linetypes/LinePatterns.h"

#include "module/capture/PdfGiWorldGeometry.h"
#include "runtime/system/Diagnostics.h"

namespace sheetwright {

bool LinePatternStartsWithZero(const PdfGiSubEntityTraits& traits) {
    return !LinePatternIsEmpty(traits) && traits.linePattern().values[0] == 0;
}

bool LinePatternIsDotsOnly(const PdfGiSubEntityTraits& traits) {
    const folium::LinePattern& pattern = traits.linePattern();
    // Even entries are dashes and odd ones gaps, so 0 3 0 3 is dots only, while 0 3 2 3 is not.
    for (std::uint32_t dash = 0; dash < pattern.count; dash += 2)
        if (pattern.values[dash] > 0)
            return false;
    return pattern.count > 0;
}

std::optional<DashPattern> DashPatternFor(const PdfGiSubEntityTraits& traits, double curveLength) {
    if (LinePatternIsEmpty(traits))
        return std::nullopt;
    const DashPattern pattern{traits.currentLinetype().object(), std::abs(traits.effectiveLinetypeScale())};
    if (pattern.canCover(curveLength))
        return pattern;
    warn("curve with too many dashes drawn solid");
    return std::nullopt;
}

ScaledLinetypeScope::ScaledLinetypeScope(PdfGiWorldGeometry& geometry, const DashPattern& pattern)
    : geometry_(geometry) {
    const double factor = pattern.scale / std::abs(geometry.traits.effectiveLinetypeScale());
    if (factor == 1)
        return;
    geometry.flushPendingPath();
    folium::LinePattern& inForce = geometry.traits.graphicsState.linePattern;
    previous_ = inForce;
    // A pattern stretched from scale 1 to 1.1 turns a dash of 5 into 5.5. The destructor restores
    // the saved copy, since dividing again would not undo the rounding to fixed point.
    for (folium::Fixed& value : inForce.values)
        value = folium::floatToFixed(folium::fixedToFloat(value) * factor);
}

ScaledLinetypeScope::~ScaledLinetypeScope() {
    if (!previous_)
        return;
    geometry_.flushPendingPath();
    geometry_.traits.graphicsState.linePattern = *previous_;
}

void SetLinePatternPhase(PdfGiWorldGeometry& geometry, double distance) {
    geometry.traits.setLinePatternPhase(folium::floatToFixed(geometry.context.scale * distance));
}

} // namespace sheetwright
