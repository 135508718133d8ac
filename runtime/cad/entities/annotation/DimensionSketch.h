// The parts that every kind of dimension is made of, each in the look that the style gives it.
#pragma once

#include "runtime/cad/database/AcDbEntity.h"
#include "runtime/cad/database/tables/AcDbDimStyleTableRecord.h"
#include "runtime/cad/geometry/AcDbExtents.h"

namespace sheetwright {

class AcDbMText;

/// It works in the dimension's plane. The text is set and placed first, so that the lines can leave room for
/// it.
class DimensionSketch {
public:
    enum class End { First, Second };

    DimensionSketch(const AcDbDatabase& database, AcDbDimVariables style);

    const AcDbDimVariables& style() const { return style_; }

    void setText(std::u16string contents);
    /// With the gap around it.
    AcGeVector2d textSize() const { return textSize_; }
    /// How far the text reaches from its middle in a direction, when it is turned by `angle`.
    double textReach(const AcGeVector2d& direction, double angle) const;
    void placeText(const AcGePoint2d& middle, double angle);
    bool textCovers(const AcGePoint2d& point) const;

    void dimensionLine(const AcGePoint2d& from, const AcGePoint2d& to);
    void dimensionArc(const AcGePoint2d& center, double radius, double startAngle, double sweep);
    /// From a measured point to where the dimension line meets it, with the style's offset and overshoot.
    void extensionLine(End end, const AcGePoint2d& origin, const AcGePoint2d& foot);
    void extensionPath(std::vector<AcGePoint3d> points);
    void arrowhead(End end, const AcGePoint2d& tip, const AcGeVector2d& direction);
    void centerMark(const AcGePoint2d& center);
    bool hasTicks() const { return style_.dimtsz > 0; }

    AcDbEntityList finish() && { return std::move(parts_); }

private:
    void add(std::unique_ptr<AcDbEntity> part, int colorIndex, int lineWeight, AcDbObjectId linetypeId = {});
    void addLine(const AcGePoint2d& from, const AcGePoint2d& to);
    AcGePoint2d inTextFrame(const AcGePoint2d& point) const;
    AcDbExtents2d textBox() const;

    const AcDbDatabase& database_;
    AcDbDimVariables style_;
    AcDbEntityList parts_;
    AcDbMText* text_ = nullptr;
    AcGeVector2d textSize_;
    AcGePoint2d textMiddle_;
    double textAngle_ = 0;
};

} // namespace sheetwright
