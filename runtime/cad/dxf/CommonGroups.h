// The groups that records of every kind have in common.
#pragma once

#include "runtime/cad/dxf/ReadContext.h"
#include "runtime/cad/rx/AcCmColor.h"
#include "runtime/cad/rx/AcDbEnums.h"
#include "runtime/cad/rx/Resbuf.h"

#include <optional>
#include <string>

namespace sheetwright {
class AcDbEntity;
class AcDbObject;
struct AcDbUcs;
} // namespace sheetwright

namespace sheetwright::dxf {

inline AcDbHandle handleOf(const Groups& record) {
    return AcDbHandle(record.handle(group::kHandle));
}

/// The extension dictionary, and the extended data that anybody reads later.
void readObjectGroups(const Record& record, AcDbObject& object, ReadContext& context);

/// The same, and the layer, colour, linetype and other properties.
void readEntityGroups(const Record& record, AcDbEntity& entity, ReadContext& context);

/// A true colour where there is one, else the index.
std::optional<AcCmEntityColor> colorOf(const Groups& groups, int indexCode = 62, int trueColorCode = 420);
/// What a layer's or an entity's colour stands for in this file; see ReadContext::whiteIsForeground.
AcCmEntityColor intendedColor(AcCmEntityColor color, const ReadContext& context);
constexpr AcCmEntityColor kTrueWhite{255, 255, 255};

AcDb::LineWeight lineWeightOf(int value);
AcDb::RenderMode renderModeOf(const Groups& view);
AcDb::ShadePlotType shadePlotOf(int value);
AcDbUcs ucsOf(const Groups& view);

/// The record's type, decoded and cut short, as a warning names it.
std::string typeInWarning(const Record& record, const ReadContext& context);

Resbuf::Value valueOf(const Tag& tag, ReadContext& context);
ResbufChain chainOf(const Groups& groups, ReadContext& context);

} // namespace sheetwright::dxf
