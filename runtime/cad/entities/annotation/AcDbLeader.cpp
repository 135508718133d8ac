/*
 * Breaks a leader into the simple entities that show it: arrowhead, line or spline, and a line
 * beneath the text. The arrow is worked out first, because it moves the point where the line
 * begins and gives the spline its starting direction.
 */
#include "runtime/cad/entities/annotation/AcDbLeader.h"

#include "runtime/cad/entities/annotation/Arrowhead.h"
#include "runtime/cad/entities/annotation/DimensionStyle.h"
#include "runtime/cad/entities/curves/AcDb3dPolyline.h"
#include "runtime/cad/entities/curves/AcDbSpline.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDbLeader, AcDbEntity, u"LEADER");

AcDbEntityList AcDbLeader::explode() const {
    AcDbEntityList pieces;
    std::vector<AcGePoint3d> points = definition_.vertices;
    // Repeated neighbours would leave the arrow without a direction.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 2)
        return pieces;

    const AcDbDimVariables style = effectiveDimVariables(*this, definition_.styleId);
    const AcCmEntityColor color = AcCmEntityColor::fromIndex(style.dimclrd);
    const Arrowhead arrow{.blockId = style.dimldrblk,
                          .tip = points[0],
                          .direction = (points[0] - points[1]).normal(),
                          .normal = normal(),
                          .size = style.dimasz};
    // The arrow must fit on the first segment: with size 2.5 and a segment of 2 it is left out,
    // and the line starts at the tip.
    if (definition_.hasArrowhead && arrow.size > 0 && points[0].distanceTo(points[1]) >= arrow.size) {
        addPiece(pieces, arrow.entity(), color);
        points[0] = arrow.lineEnd();
    }

    // Copied now, because the points may be moved into the polyline below.
    const AcGePoint3d end = points.back();
    const AcGeVector3d towardText = definition_.towardText.value_or(AcGeVector3d());
    if (definition_.isSplined)
        addPiece(pieces,
                 std::make_unique<AcDbSpline>(AcDbSpline::FitData{points, -arrow.direction, towardText}),
                 color);
    else
        addPiece(pieces, std::make_unique<AcDb3dPolyline>(std::move(points), false), color);

    // Text that stands above the line has the line run on beneath it.
    if (definition_.towardText && style.dimtad != 0 && definition_.textWidth > 0) {
        // The gap can be negative, so its size counts: width 10 and gap -0.5 give a line of 10.5.
        const AcGePoint3d farEnd = end + towardText * (definition_.textWidth + std::abs(style.dimgap));
        addPiece(pieces, std::make_unique<AcDb3dPolyline>(std::vector{end, farEnd}, false), color);
    }
    return pieces;
}

} // namespace sheetwright
