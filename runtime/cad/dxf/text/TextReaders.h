// The readers of everything that is made of text or of shapes.
#pragma once

#include "runtime/cad/dxf/RecordReaders.h"

namespace sheetwright::typeset {
struct MultilineText;
}

namespace sheetwright::dxf {

/// The group behind which a record embeds another.
constexpr int kEmbeddedObject = 101;

EntityPtr readText(const Record& record, ReadContext& context);
EntityPtr readAttribute(const Record& record, ReadContext& context);
EntityPtr readAttributeDefinition(const Record& record, ReadContext& context);
EntityPtr readShape(const Record& record, ReadContext& context);
EntityPtr readTolerance(const Record& record, ReadContext& context);
EntityPtr readMText(const Record& record, ReadContext& context);
EntityPtr readMLeader(const Record& record, ReadContext& context);
ObjectPtr readMLeaderStyle(const Record& record, ReadContext& context);

/// The groups of a multiline text without its columns, also where another record embeds them.
typeset::MultilineText multilineTextFrom(const Groups& groups, ReadContext& context);

/// The height of a text that is stored without one comes from its style or from the drawing.
double usableTextHeight(double height, AcDbObjectId styleId, const ReadContext& context);

/// The unit vector nearest to `direction` in the plane of the normal.
AcGeVector3d directionInPlane(const AcGeVector3d& direction, const AcGeVector3d& normal);

} // namespace sheetwright::dxf
