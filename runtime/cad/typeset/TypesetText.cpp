/*
 * Finds the bounds of a finished layout and draws it, taking its boxes and positions from the
 * text's plane to the world on the way. Panels count towards the bounds only when they are filled
 * or framed. Drawing goes from back to front: panel fills, frames, characters, then rules. One
 * colour switcher serves all the steps and puts the entity's colour back when drawing ends.
 */
#include "runtime/cad/typeset/TypesetText.h"

#include "runtime/cad/graphics/AcGiCommonDraw.h"

namespace sheetwright::typeset {

namespace {

/// Switches between the colours of a text's parts, and leaves the entity's own in force at the end.
class PartColors {
public:
    explicit PartColors(AcGiSubEntityTraits& traits) : traits_(traits), own_(traits.trueColor()) {}
    PartColors(const PartColors&) = delete;
    PartColors& operator=(const PartColors&) = delete;
    ~PartColors() { use(std::nullopt); }

    void use(std::optional<AcCmEntityColor> color) {
        // No value stands for the entity's own colour, which is also the state at the start, so
        // text without colours of its own never touches the traits.
        if (color != current_)
            traits_.setTrueColor(color.value_or(own_));
        current_ = color;
    }

private:
    AcGiSubEntityTraits& traits_;
    // Read once at construction, so the switcher must be made before anything else changes the
    // colour.
    const AcCmEntityColor own_;
    std::optional<AcCmEntityColor> current_;
};

// Spaces with a line under, over or through them still show, so they are not blank. An empty text
// without lines is.
bool isBlank(const Fragment& fragment) {
    const AcGiTextStyle& style = fragment.style;
    return !style.underlined && !style.overlined && !style.strikethrough &&
           fragment.text.find_first_not_of(u' ') == std::u16string::npos;
}

} // namespace

// The corners go round the box in order, so joining them gives an outline that does not cross
// itself.
std::array<AcGePoint3d, 4> cornersOf(const AcDbExtents2d& box, const AcGeMatrix3d& toWorld) {
    const AcGePoint3d low(box.minPoint());
    const AcGePoint3d high(box.maxPoint());
    return {toWorld * low, toWorld * AcGePoint3d(high.x, low.y, 0), toWorld * high,
            toWorld * AcGePoint3d(low.x, high.y, 0)};
}

std::optional<AcDbExtents> TypesetText::extents() const {
    AcDbExtents2d box = ink;
    if (panelFill || panelsFramed) {
        for (const AcDbExtents2d& panel : panels)
            box.addExt(panel);
    }
    // Nothing visible, as with text that has no ink and no shown panels, has no extents at all.
    if (!box.isValid())
        return std::nullopt;
    AcDbExtents extents(AcGePoint3d(box.minPoint()), AcGePoint3d(box.maxPoint()));
    extents.transformBy(toWorld);
    return extents;
}

void TypesetText::draw(AcGiCommonDraw& draw) const {
    AcGiGeometry& geometry = draw.rawGeometry();
    PartColors colors(draw.subEntityTraits());

    if (panelFill) {
        colors.use(panelFill);
        // The fill type holds only within this block, before the frames and the text are drawn.
        const FillTypeScope filled(draw.subEntityTraits(), kAcGiFillAlways);
        for (const AcDbExtents2d& panel : panels)
            geometry.polygon(cornersOf(panel, toWorld));
    }
    if (panelsFramed) {
        colors.use(std::nullopt);
        for (const AcDbExtents2d& panel : panels) {
            const auto [a, b, c, d] = cornersOf(panel, toWorld);
            // The first corner is repeated to close the frame.
            geometry.polyline(std::array{a, b, c, d, a}, &normal);
        }
    }
    for (const Fragment& fragment : fragments) {
        if (isBlank(fragment))
            continue;
        colors.use(fragment.color);
        geometry.text(inWorld(fragment.position), normal, direction, fragment.text, fragment.raw,
                      fragment.style);
    }
    for (const Rule& rule : rules) {
        colors.use(rule.color);
        geometry.line(inWorld(rule.from), inWorld(rule.to), &normal);
    }
}

} // namespace sheetwright::typeset
