/*
 * Draws a point as the figure and frames that PDMODE asks for, sized by PDSIZE and turned within
 * the point's plane. worldDraw() settles the mode first, then builds a Mark whose axes carry size
 * and angle, so the figures are written in plain units. The extents follow the same choice of
 * mode, but ask the point's own database and leave the bare position when there is none.
 */
#include "runtime/cad/entities/curves/AcDbPoint.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"
#include "runtime/system/Text.h"

#include <numbers>

namespace sheetwright {
namespace {

// PDMODE is one figure, plus any of the frames.
enum class Figure { Dot, Nothing, Plus, Cross, Tick };
// A mode of 99 is 64 + 32 + 3: the mask leaves 3, a cross, and both frames are drawn around it.
constexpr int kFigureMask = 7;
constexpr int kCircleFrame = 32;
constexpr int kSquareFrame = 64;

struct Mark {
    AcGiGeometry& geometry;
    AcGePoint3d center;
    AcGeVector3d normal;
    // Half of PDSIZE long, so one unit in at() is the radius of the circle frame and half a side
    // of the square one.
    AcGeVector3d right; // to the frame
    AcGeVector3d up;

    AcGePoint3d at(double x, double y) const { return center + right * x + up * y; }
    void line(double x0, double y0, double x1, double y1) const {
        geometry.line(at(x0, y0), at(x1, y1), &normal);
    }

    void drawFigure(Figure figure) const {
        switch (figure) {
        case Figure::Dot:
            return line(0, 0, 0, 0);
        case Figure::Nothing:
            return;
        case Figure::Plus:
            line(-2, 0, 2, 0);
            return line(0, -2, 0, 2);
        case Figure::Cross:
            // The square root of 2 along both axes puts the ends 2 units from the center, as far
            // out as those of the plus.
            line(-std::numbers::sqrt2, -std::numbers::sqrt2, std::numbers::sqrt2, std::numbers::sqrt2);
            return line(-std::numbers::sqrt2, std::numbers::sqrt2, std::numbers::sqrt2, -std::numbers::sqrt2);
        case Figure::Tick:
            return line(0, 0, 0, 1);
        }
    }

    void drawFrames(int mode) const {
        if (mode & kCircleFrame)
            geometry.circle(center, right.length(), normal);
        if (mode & kSquareFrame) {
            const AcGePoint3d square[] = {at(-1, -1), at(1, -1), at(1, 1), at(-1, 1), at(-1, -1)};
            geometry.polyline(square, &normal);
        }
    }
};

} // namespace

RX_DEFINE_CLASS(AcDbPoint, AcDbEntity, u"POINT");

// The points that dimensions are measured between never show a mark.
bool AcDbPoint::isDefinitionPoint() const {
    const auto* layer = objectOf<AcDbLayerTableRecord>(layerId());
    return layer && equalsIgnoringCase(layer->getName(), u"Defpoints");
}

double AcDbPoint::sizeInView(double pdsize, double viewHeight) {
    const double percent = pdsize == 0 ? 5 : -pdsize;
    return pdsize > 0 ? pdsize : viewHeight * percent / 200;
}

bool AcDbPoint::worldDraw(AcGiWorldDraw& draw) const {
    const AcDbDatabase& drawing = *draw.context().database();
    // The layer is looked up only when PDMODE is not 0. A definition point is then treated as mode
    // 0, a bare dot.
    const int mode = drawing.pdmode() == 0 || isDefinitionPoint() ? 0 : drawing.pdmode();
    if (mode == 0) {
        draw.geometry().line(position_, position_, &normal());
        return true;
    }
    const AcGeVector3d right =
        normal().perpVector().rotatedBy(angle_, normal()) * (std::abs(drawing.pdsize()) / 2);
    const Mark mark{draw.geometry(), position_, normal(), right, normal().crossProduct(right)};
    // Values 5 to 7 match no figure, so nothing but the frames is drawn for them.
    mark.drawFigure(static_cast<Figure>(mode & kFigureMask));
    mark.drawFrames(mode);
    return true;
}

std::optional<AcDbExtents> AcDbPoint::geomExtents() const {
    AcDbExtents box(position_, position_);
    // The plus and the cross reach 2 units, which is PDSIZE itself. A size of 0 or less adds
    // nothing.
    if (const AcDbDatabase* drawing = database(); drawing && drawing->pdmode() != 0 && !isDefinitionPoint())
        box.growBy(std::max(drawing->pdsize(), 0.0));
    return extruded(box);
}

} // namespace sheetwright
