/*
 * Turns a dimension's definition into lines, arcs, arrowheads and text. Each kind has its own
 * routine, and the two angular kinds share one once they have found a vertex and two legs. The
 * routines compute positions and directions, while the sketch makes the entities and applies the
 * style's look. The order matters: the text is set first, because its size decides what fits, then
 * placed, and the dimension line or arc comes after that, so that the sketch can cut it where the
 * text stands. Places along a line are distances from its first end.
 */
#include "runtime/cad/entities/annotation/DimensionLayout.h"

#include "runtime/cad/entities/annotation/DimensionSketch.h"
#include "runtime/cad/entities/annotation/DimensionText.h"

#include <algorithm>

namespace sheetwright {
namespace {

using Definition = AcDbDimension::Definition;
using End = DimensionSketch::End;
using Kind = AcDbDimension::Kind;

// Text is read from below or from the right.
double readableAngle(const AcGeVector2d& direction) {
    // The slack keeps text at exactly 90 degrees as it is and turns text at 270 to 90, even when
    // rounding has moved the angle a little. Text at 180 degrees turns to 0.
    constexpr double kSlack = 1e-6;
    const double angle = direction.angle();
    return angle > kHalfPi + kSlack && angle <= kPi + kHalfPi + kSlack ? angle - kPi : angle;
}

// One side of an angle: its direction from the vertex, and how far along it the measured line reaches.
struct Leg {
    AcGeVector2d direction;
    // Negative when the line runs through the vertex to its other side.
    double nearest = 0;
    double farthest = 0;
};

// Lays out one definition into one sketch. It holds references, so both have to outlive it.
class Layout {
public:
    Layout(const Definition& definition, DimensionSketch& sketch)
        : definition_(definition), sketch_(sketch), style_(sketch.style()) {}

    void draw() {
        const AcGeVector2d measured = definition_.secondPoint - definition_.firstPoint;
        switch (definition_.kind) {
        case Kind::Rotated:
            return drawLinear(AcGeVector2d::atAngle(definition_.rotation));
        case Kind::Aligned:
            // Points that coincide give no direction, so x stands in for it and the length comes
            // out as 0.
            return drawLinear(measured.isZeroLength() ? AcGeVector2d::kXAxis : measured.normal());
        case Kind::Radial:
        case Kind::Diametric:
            return drawRadial(definition_.kind == Kind::Diametric);
        case Kind::TwoLineAngular:
            return drawAngleOfLines();
        case Kind::ThreePointAngular:
            return drawAngleOfPoints();
        case Kind::Ordinate:
            return drawOrdinate();
        }
    }

private:
    // Has to run before anything asks for the text's size or reach, which are zero until then.
    void setMeasurement(std::u16string_view measurement) {
        sketch_.setText(withUserText(definition_.text, measurement));
    }

    // A rotation of 0 counts as not given. The style then chooses, separately for text inside and
    // outside, between level text and text that follows the line.
    double textAngleAlong(const AcGeVector2d& direction, bool isInside) const {
        if (definition_.textRotation != 0)
            return definition_.textRotation;
        return (isInside ? style_.dimtih : style_.dimtoh) ? 0 : readableAngle(direction);
    }

    // Puts the text at its own place, or else at `onLine`. Text that would lie along the line rises above it
    // if the style says so. Gives how far along the line from `onLine` its middle is.
    double placeText(const AcGePoint2d& onLine, const AcGeVector2d& direction, double angle) {
        AcGePoint2d middle = definition_.textPosition.value_or(onLine);
        const AcGeVector2d up = AcGeVector2d::atAngle(angle).perpVector();
        // Text counts as lying on the line when its middle is less than a quarter of its height
        // away, on either side. With a height of 4, a rise of 0.5 becomes 2, so the lower edge of
        // the text and its gap rests on the line. Text placed farther off by the user stays where
        // it is.
        const double rise = (middle - onLine).dotProduct(up);
        const double half = sketch_.textSize().y / 2;
        if (style_.dimtad != 0 && std::abs(up.dotProduct(direction)) < 1e-3 && std::abs(rise) < half / 2)
            middle += up * (half - rise);
        sketch_.placeText(middle, angle);
        return (middle - onLine).dotProduct(direction);
    }

    // Two arrowheads and some line between them: arrows of size 2 need a length of 5. Ticks fit at
    // any length.
    bool hasRoomForArrows(double length) const { return sketch_.hasTicks() || length >= 2.5 * style_.dimasz; }

    void drawLinear(const AcGeVector2d& axis) {
        const AcGePoint2d& through = definition_.definitionPoint;
        // Both points are projected onto the line through the definition point. That leaves out
        // their offset across the axis, so a rotated dimension measures only the part along it.
        const AcGePoint2d first = through + axis * (definition_.firstPoint - through).dotProduct(axis);
        const AcGePoint2d second = through + axis * (definition_.secondPoint - through).dotProduct(axis);
        const double length = first.distanceTo(second);
        // Made to run from the first end to the second, so that places between the ends lie from 0
        // to `length` whichever way the axis points.
        const AcGeVector2d along = (second - first).dotProduct(axis) < 0 ? -axis : axis;
        setMeasurement(lengthText(length, style_));

        const bool textFits = definition_.textPosition || style_.dimtix ||
                              2 * sketch_.textReach(along, textAngleAlong(along, true)) <= length;
        const double angle = textAngleAlong(along, textFits);
        const double reach = sketch_.textReach(along, angle);
        // Text that does not fit goes beyond the second end. With a length of 10, arrows of size 1
        // and a reach of 6, its middle is at 10 + 2 + 6 = 18.
        const double usualPlace = textFits ? length / 2 : length + 2 * style_.dimasz + reach;
        const double place = usualPlace + placeText(first + along * usualPlace, along, angle);

        const bool isRoomy = hasRoomForArrows(length);
        const double overshoot = !isRoomy ? 2 * style_.dimasz : sketch_.hasTicks() ? style_.dimdle : 0;
        // The line is drawn out to text that lies beyond an end. The factor 0.98 matches the
        // sketch's text box, so the line ends at the far edge of that box and leaves no stub
        // behind the text.
        const double from = std::min(-overshoot, place < 0 ? place - reach * 0.98 : 0);
        const double to = std::max(length + overshoot, place > length ? place + reach * 0.98 : 0);
        sketch_.dimensionLine(first + along * from, first + along * to);
        // Without room the arrows sit outside and point inward, on the stretch of two arrow sizes
        // that `overshoot` adds at both ends.
        sketch_.arrowhead(End::First, first, isRoomy ? -along : along);
        sketch_.arrowhead(End::Second, second, isRoomy ? along : -along);
        sketch_.extensionLine(End::First, definition_.firstPoint, first);
        sketch_.extensionLine(End::Second, definition_.secondPoint, second);
    }

    void drawRadial(bool isDiameter) {
        // The centre for a radius, but the opposite point of the circle for a diameter.
        const AcGePoint2d& start = definition_.definitionPoint;
        const AcGePoint2d& rim = definition_.vertexPoint;
        const double length = start.distanceTo(rim);
        const AcGeVector2d along = length > 0 ? (rim - start) / length : AcGeVector2d::kXAxis;
        setMeasurement(lengthText(length, style_, isDiameter ? u"\u00D8" : u"R"));

        const bool textFits =
            2 * (sketch_.textReach(along, textAngleAlong(along, true)) + style_.dimasz) <= length;
        const double usualPlace =
            textFits ? length / 2 : length + 2 * style_.dimasz + sketch_.textSize().x / 2;
        // A text position of the user's counts here by its place along the line. Its sideways
        // offset is kept, since `placeText` starts from the position itself.
        const double place =
            definition_.textPosition ? (*definition_.textPosition - start).dotProduct(along) : usualPlace;
        const bool isInside = place >= 0 && place <= length;
        const double angle = textAngleAlong(along, isInside);
        placeText(start + along * place, along, angle);

        const double reach = isInside ? 0 : sketch_.textReach(along, angle) * 0.98;
        // Text behind the start also needs the line through the circle. Otherwise the line starts
        // at the rim: with a radius of 3 and text at 8 that reaches 3, it runs from 3 to 10.94.
        const bool crossesCircle = isInside || place < 0 || style_.dimtofl;
        sketch_.dimensionLine(start + along * (crossesCircle ? std::min(0.0, place - reach) : length),
                              start + along * std::max(length, place + reach));
        sketch_.arrowhead(End::Second, rim, crossesCircle ? along : -along);
        if (isDiameter && crossesCircle)
            sketch_.arrowhead(End::First, start, -along);
        if (!crossesCircle)
            sketch_.centerMark(isDiameter ? midpoint(start, rim) : start);
    }

    // Two lines make four angles. The one measured is that in which the arc lies.
    void drawAngleOfLines() {
        const AcGeVector2d u = (definition_.secondPoint - definition_.firstPoint).normal();
        const AcGeVector2d v = (definition_.definitionPoint - definition_.vertexPoint).normal();
        const double sine = u.crossProduct(v);
        // Parallel lines have no vertex to measure at, so nothing is drawn, and the division by
        // `sine` below is avoided.
        if (std::abs(sine) < 1e-9)
            return;
        const AcGePoint2d vertex =
            definition_.firstPoint +
            u * ((definition_.vertexPoint - definition_.firstPoint).crossProduct(v) / sine);
        const AcGeVector2d toArc = definition_.arcPoint - vertex;
        const auto legOf = [&](const AcGeVector2d& direction, const AcGePoint2d& a, const AcGePoint2d& b) {
            const auto [nearest, farthest] =
                std::minmax({(a - vertex).dotProduct(direction), (b - vertex).dotProduct(direction)});
            return Leg{direction, nearest, farthest};
        };
        // The arc's direction is split into a part along each line, and a negative part turns that
        // leg round. For lines along x and y and an arc towards (-2, 3), the parts are -2 and 3,
        // so the legs are -x and +y.
        drawAngle(
            vertex, toArc,
            legOf(toArc.crossProduct(v) / sine < 0 ? -u : u, definition_.firstPoint, definition_.secondPoint),
            legOf(u.crossProduct(toArc) / sine < 0 ? -v : v, definition_.vertexPoint,
                  definition_.definitionPoint));
    }

    void drawAngleOfPoints() {
        const AcGePoint2d& vertex = definition_.vertexPoint;
        const auto legTo = [&](const AcGePoint2d& point) {
            // The leg is a single point, so the extension line starts there whether the arc lies
            // nearer or farther.
            return Leg{(point - vertex).normal(), vertex.distanceTo(point), vertex.distanceTo(point)};
        };
        drawAngle(vertex, definition_.definitionPoint - vertex, legTo(definition_.firstPoint),
                  legTo(definition_.secondPoint));
    }

    void drawAngle(const AcGePoint2d& vertex, const AcGeVector2d& toArc, Leg first, Leg second) {
        const auto turnTo = [&](const AcGeVector2d& direction) {
            return normalizedAngle(direction.angle() - first.direction.angle());
        };
        // The sweep has to run counterclockwise from `first` and contain the arc point. With legs
        // at 0 and 90 degrees and the arc at 180, the legs trade places and the start becomes 90.
        // `turnTo` refers to `first` itself, so after the swap it measures from the new start.
        if (turnTo(toArc) > turnTo(second.direction))
            std::swap(first, second);
        const double start = first.direction.angle();
        const double sweep = turnTo(second.direction);
        const double radius = toArc.length();
        setMeasurement(angleText(sweep, style_));

        const AcGeVector2d toText = definition_.textPosition ? (*definition_.textPosition - vertex).normal()
                                                             : AcGeVector2d::atAngle(start + sweep / 2);
        placeText(vertex + toText * radius, toText.perpVector(), textAngleAlong(toText.perpVector(), true));
        sketch_.dimensionArc(vertex, radius, start, sweep);

        // An arrowhead lies along its chord, not along the tangent at its tip.
        const double lean = std::asin(std::min(0.5, style_.dimasz / (2 * radius)));
        // The sign turns both arrowheads round when the arc is too short for them. For arrows of
        // size 1 on a radius of 5 the lean is asin(0.1), about 5.7 degrees, so the first one
        // points 84.3 degrees clockwise from its leg, or counterclockwise when outside.
        const double inward = hasRoomForArrows(radius * sweep) ? 1 : -1;
        drawLegEnd(End::First, vertex, radius, first, first.direction.rotatedBy(inward * (lean - kHalfPi)));
        drawLegEnd(End::Second, vertex, radius, second,
                   second.direction.rotatedBy(inward * (kHalfPi - lean)));
    }

    void drawLegEnd(End end, const AcGePoint2d& vertex, double radius, const Leg& leg,
                    const AcGeVector2d& arrowDirection) {
        // The extension line starts at the part of the measured line closest to the arc. For a
        // line from 2 to 5, a radius of 8 gives an extension from 5 to 8 and a radius of 1 one
        // from 2 to 1. A radius of 3 needs none, as both ends coincide and the sketch skips it.
        const AcGePoint2d foot = vertex + leg.direction * radius;
        sketch_.arrowhead(end, foot, arrowDirection);
        sketch_.extensionLine(end, vertex + leg.direction * std::clamp(radius, leg.nearest, leg.farthest),
                              foot);
    }

    void drawOrdinate() {
        const AcGePoint2d& feature = definition_.firstPoint;
        const AcGePoint2d& end = definition_.secondPoint;
        const AcGeVector2d axis = definition_.measuresX ? AcGeVector2d::kXAxis : AcGeVector2d::kYAxis;
        setMeasurement(
            lengthText(std::abs((feature - definition_.definitionPoint).dotProduct(axis)), style_));

        // Across the measured axis, on the side where the end lies, so that `length` below is not
        // negative.
        const AcGeVector2d outward =
            axis.crossProduct(end - feature) < 0 ? -axis.perpVector() : axis.perpVector();
        const double angle =
            definition_.textRotation != 0 ? definition_.textRotation : readableAngle(outward);
        sketch_.placeText(
            definition_.textPosition.value_or(end + outward * sketch_.textReach(outward, angle)), angle);

        // The leader makes up for a sideways offset with a jog near its end.
        const double length = (end - feature).dotProduct(outward);
        // At most a third of the length, so the points never run backwards. With a length of 9 and
        // arrows of size 1 the leg is 2: straight to 5, a jog from 5 to 7, then straight to 9.
        const double leg = std::min(2 * style_.dimasz, length / 3);
        sketch_.extensionPath({AcGePoint3d(feature + outward * std::min(style_.dimexo, leg)),
                               AcGePoint3d(feature + outward * (length - 2 * leg)),
                               AcGePoint3d(end - outward * leg), AcGePoint3d(end)});
    }

    const Definition& definition_;
    DimensionSketch& sketch_;
    const AcDbDimVariables& style_;
};

} // namespace

AcDbEntityList layOutDimension(const Definition& definition, const AcDbDimVariables& style,
                               const AcDbDatabase& database) {
    // The sizes are used as they stand and `dimscale` is not read here, so the scale has to be
    // multiplied in beforehand.
    DimensionSketch sketch(database, style);
    Layout(definition, sketch).draw();
    return std::move(sketch).finish();
}

} // namespace sheetwright
