/*
 * Resolves what a layer looks like, in general or in one viewport. Getters take the viewport's
 * override if it has one and the layer's own value otherwise, and some then replace results that a
 * layer cannot use. Overrides are kept as one entry for each viewport, created on the first edit.
 */
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbIdMapping.h"
#include "runtime/cad/database/AcDbSymbolUtilities.h"

#include <algorithm>

namespace sheetwright {

RX_DEFINE_CLASS(AcDbLayerTableRecord, AcDbSymbolTableRecord, u"LAYER");

const AcDbLayerTableRecord::ViewportOverrides*
AcDbLayerTableRecord::findOverrides(AcDbObjectId viewportId) const {
    const auto found = std::ranges::find(overrides_, viewportId, &ViewportOverrides::viewportId);
    // A null id means the layer itself, so it matches no entry. The pointer leads into the vector
    // and must not be kept while entries are added.
    return !viewportId || found == overrides_.end() ? nullptr : &*found;
}

template <class T>
T AcDbLayerTableRecord::valueIn(AcDbObjectId viewportId, std::optional<T> ViewportOverrides::*overridden,
                                T own) const {
    const ViewportOverrides* overrides = findOverrides(viewportId);
    // An entry may override only some properties; an empty optional falls back to the layer's own
    // value.
    return overrides ? (overrides->*overridden).value_or(own) : own;
}

bool AcDbLayerTableRecord::isPlottable() const {
    return isPlottable_ && !equalsIgnoringCase(getName(), AcDbSymbolUtilities::kLayerDefpointsName);
}

AcCmColor AcDbLayerTableRecord::color(AcDbObjectId viewportId) const {
    const AcCmColor color = valueIn(viewportId, &ViewportOverrides::color, color_);
    // An override such as ByLayer would refer back to the layer, so the layer's own colour is
    // given instead.
    return color.isByACI() || color.isByColor() ? color : color_;
}

AcDb::LineWeight AcDbLayerTableRecord::lineWeight(AcDbObjectId viewportId) const {
    const AcDb::LineWeight weight = valueIn(viewportId, &ViewportOverrides::lineWeight, lineWeight_);
    // Negative values are the symbolic weights, not widths. The setter stores them as they are,
    // and they become the default here.
    return weight < 0 ? AcDb::kLnWtByLwDefault : weight;
}

AcDbObjectId AcDbLayerTableRecord::linetypeObjectId(AcDbObjectId viewportId) const {
    AcDbObjectId id = valueIn(viewportId, &ViewportOverrides::linetypeId, linetypeId_);
    id.convertToRedirectedId();
    // Falls back to the continuous linetype, which only a database can supply; outside one the id
    // is returned even if invalid.
    return id.isValid() || !database() ? id : database()->continuousLinetype();
}

AcDbObjectId AcDbLayerTableRecord::plotStyleNameId(AcDbObjectId viewportId) const {
    return valueIn(viewportId, &ViewportOverrides::plotStyleNameId, plotStyleNameId_);
}

AcCmTransparency AcDbLayerTableRecord::transparency(AcDbObjectId viewportId) const {
    return valueIn(viewportId, &ViewportOverrides::transparency, transparency_);
}

void AcDbLayerTableRecord::setColor(AcCmEntityColor color) {
    const bool isOutright = color.isByACI() || color.isByColor();
    change(color_, isOutright ? color : AcCmEntityColor::fromIndex(AcCmEntityColor::kACIforeground));
}

void AcDbLayerTableRecord::setLineWeight(AcDb::LineWeight weight) {
    change(lineWeight_, weight);
}

void AcDbLayerTableRecord::setTransparency(AcCmTransparency transparency) {
    // Rebuilding from the alpha drops the method by which the transparency was given.
    change(transparency_, AcCmTransparency::fromAlpha(transparency.alpha()));
}

AcDbLayerTableRecord::ViewportOverrides& AcDbLayerTableRecord::editOverrides(AcDbObjectId viewportId) {
    // Announced before the reference is handed out, since the caller writes through it without
    // change(). A later call may add an entry and invalidate that reference.
    willChange();
    const auto found = std::ranges::find(overrides_, viewportId, &ViewportOverrides::viewportId);
    if (found != overrides_.end())
        return *found;
    overrides_.emplace_back().viewportId = viewportId;
    return overrides_.back();
}

void AcDbLayerTableRecord::copyOverrides(const AcDbIdMapping& mapping) {
    // Loops over a copy of the list, as editOverrides may grow the original.
    for (ViewportOverrides overrides : std::vector(overrides_)) {
        const AcDbObjectId copyId = mapping.translate(overrides.viewportId);
        // For viewport A copied to B, the exchange puts B in the entry and returns A; they differ,
        // so the whole entry is stored for B. An id that translates to itself is skipped.
        if (std::exchange(overrides.viewportId, copyId) != copyId)
            editOverrides(copyId) = overrides;
    }
}

} // namespace sheetwright
