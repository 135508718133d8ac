/*
 * Walks a dash layout along a curve and places an entity wherever an element of the pattern names
 * a style. The walk adds up the elements' lengths, turns each distance into a point and a frame on
 * the curve, then sizes and orients one of two scratch entities and passes it to the receiver. The
 * scratch entities are filled anew for later elements, so a receiver must be done with one when
 * its draw call returns.
 */
#include "runtime/cad/entities/strokes/LinetypeElements.h"

#include "runtime/cad/database/tables/AcDbTextStyleTableRecord.h"
#include "runtime/cad/entities/strokes/DashLayout.h"
#include "runtime/cad/entities/text/AcDbShape.h"
#include "runtime/cad/entities/text/AcDbText.h"
#include "runtime/cad/geometry/curves/AcGeCurve3d.h"
#include "runtime/system/WorkBudget.h"

namespace sheetwright {
namespace {

struct Frame {
    AcGeVector3d tangent;
    AcGeVector3d normal;

    // To the left of travel: a normal along Z and a tangent along X give Y.
    AcGeVector3d side() const { return normal.crossProduct(tangent); }
};

Frame frameAlong(const AcGeVector3d& tangent, const std::optional<AcGeVector3d>& normal) {
    if (!normal)
        return {tangent, tangent.crossProduct(tangent.perpVector())};
    // Where the curve runs along the normal itself it has no direction within the plane, so a
    // perpendicular of the normal stands in for the tangent.
    return {normal->crossProduct(tangent).isZeroLength() ? normal->perpVector() : tangent, *normal};
}

// An element that would read from right to left is turned about its own middle.
template <class Entity>
void applyUprightRule(Entity& entity, const Frame& frame) {
    // Vertical elements stay as they are. The tolerance keeps an x of -1e-16, left over from
    // rounding, from turning one.
    if (frame.tangent.x >= -1e-14)
        return;
    if (const std::optional<AcDbExtents> box = entity.geomExtents())
        entity.transformBy(AcGeMatrix3d::rotation(kPi, frame.normal, box->center()));
}

class ElementWalk {
public:
    ElementWalk(const AcGeCurve3d& curve, const DashLayout& layout, const ElementPlacement& placement,
                const ElementReceiver& receiver)
        : curve_(curve), layout_(layout), placement_(placement), receiver_(receiver) {}

    void run() {
        // The slack keeps an element at the very end from being lost to rounding in the sum.
        const double end = layout_.length * (1 + 1e-9);
        // The first repetition begins before the curve by the offset, and what falls there is
        // counted but not placed. With an offset of 2, scale 1 and lengths 12 and -3, the distance
        // goes from -2 to 10 and 13, so a shape on the second element stands at 13, where that
        // element ends.
        double distance = -layout_.offset;
        for (int repetition = 0; repetition < layout_.count && !WorkBudget::isSpent(); ++repetition) {
            for (const AcDbLinetypeDash& element : layout_.pattern.elements()) {
                distance += std::abs(element.length) * layout_.pattern.scale;
                if (!element.shapeStyle.isNull() && distance >= 0 && distance <= end)
                    placeLinetypeElement(element, distance);
            }
        }
    }

private:
    void placeLinetypeElement(const AcDbLinetypeDash& element, double distance) {
        WorkBudget::spend(WorkBudget::kEntity);
        const auto* style = objectOf<AcDbTextStyleTableRecord>(element.shapeStyle);
        if (!style)
            return;
        const double size = (style->textSize() == 0 ? 1 : style->textSize()) * element.shapeScale *
                            layout_.pattern.scale * placement_.sizeFactor;

        const AcGeCurve3d& walked = placement_.projection ? *placement_.projection : curve_;
        const AcGeInterval params = walked.getInterval();
        // The slack in run() lets a distance lie slightly past the end, hence the clamp.
        const double param = params.clamp(walked.paramAtLength(distance));
        Frame frame = frameAlong(walked.tangentAt(param), placement_.normal);
        const AcGeVector2d offset = element.shapeOffset * layout_.pattern.scale;
        const AcGePoint3d position =
            walked.evalPoint(param) + frame.tangent * offset.x + frame.side() * offset.y;
        if (placement_.projection) {
            // A projection keeps each point's share of the parameter range.
            const double share = (param - params.lowerBound()) / params.length();
            // The position stays on the projection, while the element is oriented by the curve
            // itself. With a parameter range of 2 to 6, a parameter of 3 is a share of 0.25.
            frame = frameAlong(curve_.tangentAt(curve_.getInterval().at(share)), placement_.normal);
        }

        if (element.text.empty()) {
            scratchShape_.setStyleId(element.shapeStyle);
            scratchShape_.setShapeNumber(static_cast<std::uint16_t>(element.shapeNumber));
            scratchShape_.setSize(size);
            // Nothing says how many units a shape measures, so it is taken to stay near its repetition.
            draw(scratchShape_, element, position, frame, 10 * (std::abs(size) + layout_.pattern.length()));
        } else {
            scratchText_.setTextStyle(element.shapeStyle);
            scratchText_.setTextString(element.text);
            scratchText_.setHeight(size);
            // A generous bound: three characters of size 0.1 give 2 * 0.1 * 4 = 0.8.
            draw(scratchText_, element, position, frame,
                 2 * std::abs(size) * static_cast<double>(element.text.size() + 1));
        }
    }

    template <class Entity>
    void draw(Entity& entity, const AcDbLinetypeDash& element, const AcGePoint3d& position,
              const Frame& frame, double reach) {
        if (!receiver_.mayShow(position, reach))
            return;
        entity.setThickness(receiver_.thickness);
        entity.setNormal(frame.normal);
        entity.setWidthFactor(1);
        entity.setPosition(position);
        entity.setRotation(element.shapeRotation +
                           frame.normal.perpVector().angleTo(frame.tangent, frame.normal));
        // This has to come last, since it turns the entity about the centre of its finished
        // extents.
        if (element.shapeIsUpright)
            applyUprightRule(entity, frame);
        receiver_.draw(entity);
    }

    const AcGeCurve3d& curve_;
    const DashLayout& layout_;
    const ElementPlacement& placement_;
    const ElementReceiver& receiver_;
    AcDbText scratchText_;
    AcDbShape scratchShape_;
};

} // namespace

void placeLinetypeElements(const AcGeCurve3d& curve, const DashLayout& layout,
                           const ElementPlacement& placement, const ElementReceiver& receiver) {
    ElementWalk(curve, layout, placement, receiver).run();
}

} // namespace sheetwright
