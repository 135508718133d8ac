/*
 * Stores and finds the clip of a block reference, and expands its boundary to corners. The filter
 * sits two dictionaries deep: the extension dictionary holds one under ACAD_FILTER, which holds
 * the filter under SPATIAL.
 */
#include "runtime/cad/database/objects/AcDbSpatialFilter.h"

#include "runtime/cad/database/objects/AcDbDictionary.h"

namespace sheetwright {
namespace {

constexpr std::u16string_view kFiltersKey = u"ACAD_FILTER";
constexpr std::u16string_view kSpatialKey = u"SPATIAL";

} // namespace

RX_DEFINE_CLASS(AcDbSpatialFilter, AcDbObject, u"SPATIAL_FILTER");

std::vector<AcGePoint2d> AcDbSpatialFilter::Definition::polygon() const {
    if (points.size() != 2)
        return points;
    // Corners (0,0) and (4,3) give (0,0), (4,0), (4,3), (0,3).
    return {points[0], {points[1].x, points[0].y}, points[1], {points[0].x, points[1].y}};
}

AcDbSpatialFilter* AcDbIndexFilterManager::getFilter(const AcDbObject& blockReference) {
    const AcDbObjectId filtersId = dictionaryEntry(blockReference.extensionDictionary(), kFiltersKey);
    return objectOf<AcDbSpatialFilter>(dictionaryEntry(filtersId, kSpatialKey));
}

AcDbObjectId AcDbIndexFilterManager::addFilter(AcDbObject& blockReference,
                                               std::unique_ptr<AcDbSpatialFilter> filter) {
    AcDbDictionary& extensions = *objectOf<AcDbDictionary>(blockReference.createExtensionDictionary());
    // Erases any earlier dictionary under this key. The new one must be in the database before it
    // can take the filter.
    const AcDbObjectId filtersId = extensions.setAt(kFiltersKey, std::make_unique<AcDbDictionary>());
    return objectOf<AcDbDictionary>(filtersId)->setAt(kSpatialKey, std::move(filter));
}

} // namespace sheetwright
