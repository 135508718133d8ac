// The records that every drawing knows by name.
#pragma once

#include "runtime/cad/rx/AcDbObjectId.h"

#include <string_view>

namespace sheetwright::AcDbSymbolUtilities {

constexpr std::u16string_view kLayerZeroName = u"0";
constexpr std::u16string_view kLayerDefpointsName = u"Defpoints";
constexpr std::u16string_view kModelSpaceName = u"*Model_Space";
constexpr std::u16string_view kPaperSpaceName = u"*Paper_Space";
constexpr std::u16string_view kActiveViewportName = u"*Active";
constexpr std::u16string_view kStandardName = u"Standard";
constexpr std::u16string_view kModelLayoutName = u"Model";

/// Null when the drawing has no layer for definition points.
AcDbObjectId layerDefpointsId(const AcDbDatabase& database);

} // namespace sheetwright::AcDbSymbolUtilities
