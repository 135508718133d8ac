/*
 * Lays out, draws and measures a single line of text, and can have a worker do the layout ahead of
 * a loop. workAhead() describes the work, and worldDraw() and geomExtents() later take its result
 * through madeFor(). Where nothing was made, usingLayout() falls back on the memo or on layOut().
 * Extents include the thickness whichever way they come about.
 */
#include "runtime/cad/entities/text/AcDbText.h"

#include "runtime/cad/database/WorkAhead.h"
#include "runtime/cad/database/tables/AcDbTextStyleTableRecord.h"
#include "runtime/cad/entities/PlanarEntity.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"
#include "runtime/cad/typeset/LayoutMemo.h"
#include "runtime/cad/typeset/TypesetText.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDbText, AcDbEntity, u"TEXT");

AcDbText::AcDbText(const AcGePoint3d& position, std::u16string_view string, AcDbObjectId styleId,
                   double height, double rotation)
    : text_{.string = std::u16string(string),
            .styleId = styleId,
            .lettering{.position = position, .rotation = rotation, .height = height}} {
    // Width factor and slant are copied once. A later change of the style, or of the style id,
    // leaves them as they are.
    if (const auto* style = objectOf<AcDbTextStyleTableRecord>(styleId)) {
        text_.lettering.widthFactor = style->xScale();
        text_.lettering.oblique = style->obliquingAngle();
    }
}

namespace {

/// What a worker made for a text. A loop that only measures has no use for the layout, which is far more to
/// carry back than its extents.
struct MadeText : MadeAhead {
    explicit MadeText(std::optional<AcDbExtents> extents) : extents(extents) {}
    // Null tells the caller that just the extents were made and that drawing still needs a layout.
    virtual const typeset::TypesetText* layout() const { return nullptr; }

    std::optional<AcDbExtents> extents;
};

struct MadeLayout final : MadeText {
    MadeLayout(std::optional<AcDbExtents> extents, typeset::TypesetText text)
        : MadeText(extents), text(std::move(text)) {}
    const typeset::TypesetText* layout() const override { return &text; }

    typeset::TypesetText text;
};

/// What a loop made for the text, which only the text's own work makes.
const MadeText* madeFor(const AcDbText& text) {
    return static_cast<const MadeText*>(WorkAhead::take(text));
}

} // namespace

typeset::TypesetText AcDbText::layOut() const {
    return typeset::layOut(text_, text_.string);
}

AheadWork AcDbText::workAhead(AheadUse use) const {
    const typeset::SharedDetachedStyle style = typeset::detachedStyle(text_);
    // Without a detached style there is no work to hand out; with a style that has no font yet,
    // the work is put off instead.
    if (!style.style)
        return {};
    if (!style.style->font)
        return AheadWork::later();
    const typeset::DetachedStyle* detached = style.style;
    // Measuring needs just the frame of the text, so the result carries extents and no layout.
    if (use == AheadUse::Measuring)
        return {.make = [this, detached]() -> std::unique_ptr<MadeAhead> {
                    const std::optional<typeset::TypesetText> frame =
                        typeset::frameDetached(text_, *detached);
                    return frame ? std::make_unique<MadeText>(extentsOf(*frame)) : nullptr;
                },
                .reads = style.owner};
    return {.make = [this, detached]() -> std::unique_ptr<MadeAhead> {
                std::optional<typeset::TypesetText> text = typeset::layOutDetached(text_, *detached);
                // The extents are complete before the constructor moves the layout, as std::move
                // merely passes a reference here.
                return text ? std::make_unique<MadeLayout>(extentsOf(*text), std::move(*text)) : nullptr;
            },
            .reads = style.owner};
}

template <class Use>
auto AcDbText::usingLayout(Use use, const typeset::TypesetText* made) const {
    // A layout made ahead is put into the memo before the memo is asked for one. The lambda calls
    // the virtual layOut(), so a subclass gets its own layout. Without a memo the layout may be a
    // temporary that ends with this call, so the result of use must not point into it.
    if (typeset::LayoutMemo* memo = typeset::LayoutMemo::of(this)) {
        if (made)
            memo->keep(*made);
        return use(memo->layout([this] { return layOut(); }));
    }
    return made ? use(*made) : use(layOut());
}

std::optional<AcDbExtents> AcDbText::extentsOf(const typeset::TypesetText& text) const {
    std::optional<AcDbExtents> extents = text.extents();
    // Sweeps the box along the normal: a flat box at z = 0 with normal Z and thickness 3 reaches
    // from 0 to 3. A layout without extents stays without them, whatever the thickness.
    if (extents)
        extents->expandBy(normal() * thickness_);
    return extents;
}

bool AcDbText::worldDraw(AcGiWorldDraw& draw) const {
    const MadeText* made = madeFor(*this);
    // Work done for measuring has no layout, so the text is then laid out here.
    usingLayout([&](const typeset::TypesetText& text) { text.draw(draw); }, made ? made->layout() : nullptr);
    return true;
}

// When a page looks whether the text shows before drawing it, the layout made for the drawing waits in the
// memo.
std::optional<AcDbExtents> AcDbText::geomExtents() const {
    if (const MadeText* made = madeFor(*this)) {
        if (typeset::LayoutMemo* memo = typeset::LayoutMemo::of(this); memo && made->layout())
            memo->keep(*made->layout());
        // The worker got these from extentsOf(), so the thickness must not be added again.
        return made->extents;
    }
    return usingLayout([this](const typeset::TypesetText& text) { return extentsOf(text); }, nullptr);
}

Acad::ErrorStatus AcDbText::transformBy(const AcGeMatrix3d& transform) {
    willChange();
    // Taken with the old normal, before the lettering is transformed.
    const AcGeVector3d extrusion = normal() * thickness_;
    // Returning here leaves the alignment point and the thickness untouched.
    if (!text_.lettering.transformBy(transform))
        return Acad::eCannotScaleNonUniformly;
    text_.alignmentPoint = transform * text_.alignmentPoint;
    // Measures the transformed extrusion along the new normal. A uniform scale by 3 turns
    // thickness 2 with normal Z into (0,0,6) · (0,0,1) = 6. The sign turns negative if the
    // extrusion ends up against the normal.
    thickness_ = (transform * extrusion).dotProduct(normal());
    return Acad::eOk;
}

ResbufChain AcDbText::dxfGroups() const {
    return planeGroups(normal(), thickness_);
}

} // namespace sheetwright
