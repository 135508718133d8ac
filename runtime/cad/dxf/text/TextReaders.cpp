/*
 * Turns the records of single-line texts, attributes, attribute definitions, shapes and tolerances
 * into entities, and holds the rules for height and direction that the multiline readers share.
 * Texts and both kinds of attribute go through readLine; attributes then add their tag, their
 * flags and, from an embedded object, a multiline text read by multilineTextFrom. Sizes and modes
 * that make no sense are mostly replaced by usable ones rather than refused.
 */
#include "runtime/cad/dxf/text/TextReaders.h"

#include "formats/shx/FontCacheEntry.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/tables/AcDbTextStyleTableRecord.h"
#include "runtime/cad/entities/text/AcDbAttribute.h"
#include "runtime/cad/entities/text/AcDbAttributeDefinition.h"
#include "runtime/cad/entities/text/AcDbFcf.h"
#include "runtime/cad/entities/text/AcDbShape.h"
#include "runtime/cad/typeset/fonts/FontLibrary.h"
#include "runtime/cad/typeset/mtext/MultilineText.h"
#include "runtime/system/Diagnostics.h"

#include <algorithm>

namespace sheetwright::dxf {

namespace {

enum GenerationFlag { kBackward = 2, kUpsideDown = 4 };
enum AttributeFlag { kInvisible = 1, kConstant = 2 };

/// A mode that does not exist is the first.
template <class Mode>
Mode modeOf(int number, Mode last) {
    // Not a clamp: with kTextFit, 5, as the last mode, a 9 gives 0 and not 5.
    return static_cast<Mode>(number >= 0 && number <= last ? number : 0);
}

// The caller passes the vertical mode because texts have it in group 73 and attributes in 74.
// Groups 10 and 11 are given in the text's own plane and are turned into world coordinates here;
// without 11, the alignment point is the position.
void readLine(AcDbText& text, const Groups& groups, int verticalMode, ReadContext& context) {
    const AcGeVector3d normal = groups.normal();
    const AcGeMatrix3d planeToWorld = AcGeMatrix3d::planeToWorld(normal);
    const AcGePoint3d position = groups.point(10);
    const AcDbObjectId styleId = context.textStyle(groups.raw(7));

    typeset::SingleLineText line{
        .string = context.text(groups.raw(1)),
        .styleId = styleId,
        .lettering{.position = planeToWorld * position,
                   .normal = normal,
                   .rotation = groups.radians(50),
                   .height = usableTextHeight(groups.real(40), styleId, context),
                   .widthFactor = groups.real(41) > 0 ? groups.real(41) : 1,
                   .oblique = groups.radians(51),
                   .mirroredInX = (groups.integer(71) & kBackward) != 0,
                   .mirroredInY = (groups.integer(71) & kUpsideDown) != 0},
        .horizontalMode = modeOf(groups.integer(72), AcDb::kTextFit),
        .verticalMode = modeOf(verticalMode, AcDb::kTextTop),
        .alignmentPoint = planeToWorld * groups.point(11, position),
    };
    // TagScanner lets a text under group 1 run over several lines, so line breaks can get this
    // far, but a single line has no place for them. Each character becomes one blank, so "\r\n"
    // gives two.
    std::ranges::replace_if(
        line.string, [](char16_t c) { return c == u'\t' || c == u'\n' || c == u'\r'; }, u' ');
    text.setData(std::move(line));
    text.setThickness(groups.real(39));
}

template <class Attribute>
EntityPtr readTaggedText(const Record& record, ReadContext& context) {
    const Groups own = record.before(kEmbeddedObject);
    // From their second group 280 on, newer files use the codes 11, 70, 71 and 72 again for other things.
    const Groups afterTag = own.after(2);
    // The first 280 comes before the tag, so the search starts after it and finds the second. The
    // groups before the tag still belong to the line, and with nothing after a tag the record is
    // taken whole.
    const Groups line(own.begin(), afterTag.empty() ? own.end() : afterTag.before(280).end());

    auto attribute = std::make_unique<Attribute>();
    readLine(*attribute, line, own.integer(74), context);
    attribute->setTag(context.text(own.raw(2)));
    attribute->setInvisible((own.integer(70) & kInvisible) != 0);
    attribute->setConstant((own.integer(70) & kConstant) != 0);

    if (const Groups embedded = record.after(kEmbeddedObject); !embedded.empty()) {
        // Unlike the embedded object of a multiline text entity, which holds columns, this one has
        // the codes of a whole multiline text.
        typeset::MultilineText text = multilineTextFrom(embedded, context);
        // This has to come first, as the next line moves the text away.
        attribute->setTextString(text.contents);
        attribute->setMultilineText(std::move(text));
    }
    return attribute;
}

/// A shape names no file: it is sought in all that the drawing has loaded.
void findShape(AcDbShape& shape, const std::u16string& name, const AcDbDatabase& database) {
    // The first style whose file knows the name gives both the style and the number, since a
    // number only has meaning within its file. When none does, the shape gets neither, and
    // readShape still returns it.
    for (const AcDbObjectId styleId : AcDbTextStyleTable::of(database).recordIds()) {
        const auto* style = objectOf<AcDbTextStyleTableRecord>(styleId);
        const FontCacheEntry* file =
            style && style->isShapeFile() ? typeset::findShapeFile(style->fileName(), &database) : nullptr;
        if (const auto code = file ? file->codeOfShape(name) : std::nullopt) {
            shape.setStyleId(styleId);
            shape.setShapeNumber(*code);
            return;
        }
    }
    warn("shape \"" + toUtf8(name) + "\" not drawn: none of the shape files found has it");
}

} // namespace

double usableTextHeight(double height, AcDbObjectId styleId, const ReadContext& context) {
    if (height > 0)
        return height;
    context.looksIntoObjects();
    // A height that is not above zero gives way to that of the style and then to that of the
    // header: 0 here and 2.5 in the style give 2.5, and a style that is missing or has no height
    // of its own leaves textsize.
    const auto* style = objectOf<AcDbTextStyleTableRecord>(styleId);
    return style && style->textSize() > 0 ? style->textSize() : context.database().header().textsize;
}

AcGeVector3d directionInPlane(const AcGeVector3d& direction, const AcGeVector3d& normal) {
    // Takes away the part along the normal, which must have length 1 for this to be exact: (3, 4,
    // 5) with the normal (0, 0, 1) becomes (3, 4, 0) and then (0.6, 0.8, 0). Nothing is left of a
    // direction along the normal, so any fixed one in the plane has to do.
    const AcGeVector3d inPlane = direction - normal * direction.dotProduct(normal);
    return inPlane.isZeroLength() ? normal.perpVector() : inPlane.normal();
}

EntityPtr readText(const Record& record, ReadContext& context) {
    auto text = std::make_unique<AcDbText>();
    readLine(*text, record, record.integer(73), context);
    return text;
}

EntityPtr readAttribute(const Record& record, ReadContext& context) {
    return readTaggedText<AcDbAttribute>(record, context);
}

EntityPtr readAttributeDefinition(const Record& record, ReadContext& context) {
    return readTaggedText<AcDbAttributeDefinition>(record, context);
}

EntityPtr readShape(const Record& record, ReadContext& context) {
    auto shape = std::make_unique<AcDbShape>();
    // The normal is set first, because the position is converted with the one that the shape
    // holds.
    shape->setNormal(record.normal());
    shape->setPosition(AcGeMatrix3d::planeToWorld(shape->normal()) * record.point(10));
    shape->setSize(record.real(40, 1));
    shape->setRotation(record.radians(50));
    shape->setWidthFactor(record.real(41, 1));
    shape->setOblique(record.radians(51));
    shape->setThickness(record.real(39));
    findShape(*shape, context.text(record.raw(2)), context.database());
    return shape;
}

EntityPtr readTolerance(const Record& record, ReadContext& context) {
    const AcGeVector3d normal = record.normal();
    // The direction must lie in the plane before the cross product below, so that the axes of the
    // frame are perpendicular and of length 1. Group 10 is used as a world point, without the
    // conversion that texts and shapes need.
    const AcGeVector3d direction = directionInPlane(record.vector(11), normal);
    return std::make_unique<AcDbFcf>(
        context.text(record.raw(1)),
        AcGeMatrix3d::coordSystem(record.point(10), direction, normal.crossProduct(direction), normal),
        context.dimStyle(record.raw(3)));
}

} // namespace sheetwright::dxf
