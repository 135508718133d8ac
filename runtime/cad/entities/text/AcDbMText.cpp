/*
 * Lays out multiline text anew for drawing, measuring and exploding, and keeps its rotation as a
 * direction vector. The angle is derived from that vector and the normal, so the two have to
 * change together.
 */
#include "runtime/cad/entities/text/AcDbMText.h"

#include "runtime/cad/entities/PlanarEntity.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"
#include "runtime/cad/typeset/TypesetText.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDbMText, AcDbEntity, u"MTEXT");

void AcDbMText::setNormal(const AcGeVector3d& normal) {
    // Read before the normal changes, because rotation() measures from an axis that the normal
    // defines.
    const double angle = rotation();
    change(text_.normal, normal.normal());
    setRotation(angle);
}

double AcDbMText::rotation() const {
    return normal().perpVector().angleTo(direction(), normal());
}

void AcDbMText::setRotation(double rotation) {
    setDirection(normal().perpVector().rotatedBy(rotation, normal()));
}

std::vector<AcDbMTextFragment> AcDbMText::explodeFragments() const {
    typeset::TypesetText text = typeset::layOut(text_);
    std::vector<AcDbMTextFragment> fragments;
    for (typeset::Fragment& fragment : text.fragments) {
        // Taken before the push below moves the style away.
        const AcGeVector2d extents(fragment.advance, fragment.style.textSize);
        // A fragment without a colour of its own gets the entity's, so the caller receives a
        // resolved one.
        fragments.push_back({text.inWorld(fragment.position), text.normal, text.direction,
                             std::move(fragment.text), std::move(fragment.style), extents,
                             fragment.color.value_or(entityColor())});
    }
    return fragments;
}

bool AcDbMText::worldDraw(AcGiWorldDraw& draw) const {
    typeset::layOut(text_).draw(draw);
    return true;
}

std::optional<AcDbExtents> AcDbMText::geomExtents() const {
    return typeset::layOut(text_).extents();
}

Acad::ErrorStatus AcDbMText::transformBy(const AcGeMatrix3d& transform) {
    willChange();
    return text_.transformBy(transform) ? Acad::eOk : Acad::eCannotScaleNonUniformly;
}

ResbufChain AcDbMText::dxfGroups() const {
    return planeGroups(normal());
}

} // namespace sheetwright
