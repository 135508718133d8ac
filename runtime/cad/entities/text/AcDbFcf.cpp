/*
 * Builds a tolerance frame from its text whenever it is exploded: the text is split into rows and
 * boxes, laid out in a flat plane from the origin, and carried into place by one matrix. Moving
 * the frame therefore changes nothing but that matrix.
 */
#include "runtime/cad/entities/text/AcDbFcf.h"

#include "runtime/cad/entities/PlanarEntity.h"
#include "runtime/cad/entities/annotation/DimensionStyle.h"
#include "runtime/cad/entities/curves/AcDb3dPolyline.h"
#include "runtime/cad/entities/text/AcDbMText.h"
#include "runtime/cad/typeset/TypesetText.h"

#include <cmath>

namespace sheetwright {

RX_DEFINE_CLASS(AcDbFcf, AcDbEntity, u"TOLERANCE");

namespace {

// Keeps empty parts, so an empty text gives one empty part. The views point into the text, which
// must outlive them, and an empty separator would never let the loop advance.
std::vector<std::u16string_view> split(std::u16string_view text, std::u16string_view separator) {
    std::vector<std::u16string_view> parts;
    for (std::size_t start = 0; start <= text.size(); start += parts.back().size() + separator.size())
        parts.push_back(text.substr(start, text.find(separator, start) - start));
    return parts;
}

} // namespace

AcDbEntityList AcDbFcf::explode() const {
    const AcDbDimVariables variables = effectiveDimVariables(*this, dimStyleId_);
    const double textHeight = variables.dimtxt;
    const double gap = std::abs(variables.dimgap);

    AcDbEntityList pieces;
    double y = 0;
    for (const std::u16string_view row : split(text_, u"\n")) {
        double x = 0;
        for (const std::u16string_view contents : split(row, u"%%v")) {
            typeset::MultilineText text{.contents = std::u16string(contents),
                                        .styleId = variables.dimtxsty,
                                        .height = textHeight,
                                        .attachment = typeset::Attachment::MiddleLeft};
            // Measured before the text has a location, as its ink decides the width of the box.
            const AcDbExtents2d ink = typeset::layOut(text).ink;
            // Contents without ink get no box and take up no width, though their row still moves y
            // down.
            if (!ink.isValid())
                continue;
            // With a text height of 2, a gap of 0.5 and ink 4 wide, the first box spans 0 to 5
            // across and -1.5 to 1.5 up. The next row is centred on -3 and so shares an edge with
            // it.
            const AcDbExtents2d box({x, y - textHeight / 2 - gap},
                                    {x + ink.width() + 2 * gap, y + textHeight / 2 + gap});
            addPiece(pieces, outlineOf(box), AcCmEntityColor::fromIndex(variables.dimclrd));

            // Subtracting the ink's left edge makes the ink, not the insertion point, begin one
            // gap inside the box.
            text.location = {x + gap - ink.minPoint().x, y, 0};
            text.transformBy(placement_);
            addPiece(pieces, std::make_unique<AcDbMText>(std::move(text)),
                     AcCmEntityColor::fromIndex(variables.dimclrt));
            x = box.maxPoint().x;
        }
        y -= textHeight + 2 * gap;
    }
    return pieces;
}

std::unique_ptr<AcDbEntity> AcDbFcf::outlineOf(const AcDbExtents2d& box) const {
    const auto corners = typeset::cornersOf(box, placement_);
    return std::make_unique<AcDb3dPolyline>(std::vector(corners.begin(), corners.end()), true);
}

Acad::ErrorStatus AcDbFcf::transformBy(const AcGeMatrix3d& transform) {
    change(placement_, transform * placement_);
    return Acad::eOk;
}

ResbufChain AcDbFcf::dxfGroups() const {
    return planeGroups(normal());
}

} // namespace sheetwright
