/*
 * Checks where the ink of one-line drawing text ends up, whether it is laid out in the drawing's
 * thread or by the detached functions meant for a worker. A case is a DXF-like entity opened in a
 * small drawing; its text data go through the layout, and the resulting extents or traced strokes
 * are compared with boxes worked out by hand. The detached functions take a style that an ordinary
 * layout has to prepare first, so the order of those calls matters.
 */
#include "runtime/cad/typeset/SingleLineText.h"

#include "runtime/cad/entities/text/AcDbAttributeDefinition.h"
#include "runtime/cad/typeset/TextTracing.h"
#include "runtime/cad/typeset/TypesetText.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Text.h"
#include "tests/runtime/cad/typeset/OpenDrawing.h"

namespace sheetwright::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// At the height 21 the stroke font's units are the drawing's: "HH" has ink from 2 to 38.
Entity aligned(int horizontal, int vertical) {
    return text("HH", {0, 0}, 21).with(Tags{{72, horizontal}, {73, vertical}} + pointTags(11, {100, 0}));
}

// Measures the ink by drawing it: the text is laid out, its fragments are traced, and the box
// grows around the points that come out. This gives a result to hold against the extents that an
// entity reports for itself.
Box tracedBox(const AcDbText& entity) {
    Box box;
    // Strokes and filled contours end in the same box, so the measure works for stroke fonts and
    // outline fonts alike.
    const auto add = [&](std::span<const AcGePoint3d> points) {
        for (const AcGePoint3d& point : points)
            box.add(pointOf(point));
    };
    const typeset::TextTracer tracer{.stroke = add,
                                     .fill = [&](auto contours) { std::ranges::for_each(contours, add); }};
    const typeset::TypesetText text = typeset::layOut(entity.data(), entity.textString());
    for (const typeset::Fragment& part : text.fragments)
        tracer.trace(text.inWorld(part.position), text.normal, text.direction, part.text, part.raw,
                     part.style);
    return box;
}

TEST(SingleLineText, AlignmentsPutTheInkWhereTheyPromise) {
    // Widths run from the origin to the right end of the ink, 38. Centring on x = 100 puts the
    // origin at 100 - 19 = 81 and the ink at 83 to 119. Stretching between 0 and 100 scales by 100
    // / 38, so the left edge 2 becomes 200 / 38; with 72 at 3 the height grows alike, with 5 it
    // stays 21. A slant of 45 degrees moves the top right by the height, 38 + 21 = 59. In the
    // column the letters are 14 wide, centred on 0, and 28 apart: 21 + 28 = 49.
    const std::pair<Entity, Box> cases[] = {
        {aligned(0, 0), {{2, 0}, {38, 21}}},
        {aligned(1, 0), {{83, 0}, {119, 21}}},
        {aligned(2, 3), {{64, -21}, {100, 0}}},
        {aligned(0, 1), {{102, 7}, {138, 28}}},
        {aligned(4, 0), {{83, -10.5}, {119, 10.5}}},
        {aligned(3, 0), {{200.0 / 38, 0}, {100, 2100.0 / 38}}},
        {aligned(5, 0), {{200.0 / 38, 0}, {100, 21}}},
        {aligned(2, 0).with({{41, 0.5}, {50, 90.0}}), {{79, -18}, {100, 0}}},
        {aligned(2, 0).with({{71, 2}}), {{100, 0}, {136, 21}}},
        {aligned(0, 3).with({{71, 4}}), {{102, 0}, {138, 21}}},
        {aligned(0, 0).with({{51, 45.0}}), {{2, 0}, {59, 21}}},
        {aligned(0, 0).with(pointTags(210, {0, 0, -1})), {{-38, 0}, {-2, 21}}},
        {aligned(0, 0).with({{7, "Column"}}), {{-7, -49}, {7, 0}}},
    };
    for (const auto& [entity, expected] : cases) {
        // The style record goes into the drawing of each case, though just the last case names it.
        const OpenDrawing drawing(Drawing().record("STYLE", "Column", {{70, 4}, {3, "txt"}}).add(entity));
        // The box of the entity and the box of its traced ink must both fit, so neither way of
        // measuring can drift from the other.
        for (const Box& box : {boxOf(drawing.entity<AcDbText>()), tracedBox(drawing.entity<AcDbText>())}) {
            EXPECT_THAT(box.min, IsAt(expected.min)) << expected;
            EXPECT_THAT(box.max, IsAt(expected.max)) << expected;
        }
    }
}

TEST(SingleLineText, TransformedTextCoversTheTransformedInk) {
    const OpenDrawing drawing(Drawing().add(aligned(1, 2).with({{7, "Sans"}, {71, 2}})));
    AcDbText& entity = drawing.entity<AcDbText>();
    // Has to be taken before the transformation, which changes the entity in place.
    const Box before = tracedBox(entity);
    EXPECT_NEAR(before.height(), 21, 0.01);

    ASSERT_EQ(entity.transformBy(AcGeMatrix3d::scaling(AcGeScale3d(-2, 3, 1))), Acad::eOk);
    // The negative x scale swaps the sides: ink from 81 to 119 would end at -238 to -162, so the
    // new minimum comes from the old maximum. In y the order stays.
    EXPECT_THAT(tracedBox(entity).min, IsAt(Point{-2 * before.max.x, 3 * before.min.y}));
    EXPECT_THAT(tracedBox(entity).max, IsAt(Point{-2 * before.min.x, 3 * before.max.y}));
}

TEST(SingleLineText, CharactersThatTheFontLacksAreBorrowed) {
    // Drops warnings left by earlier tests, so that the count at the end covers this text alone.
    takeWarnings();
    const OpenDrawing drawing(Drawing().add(text("Жé%%c %%uאבH", {0, 0}, 21)));
    const AcDbText& entity = drawing.entity<AcDbText>();
    std::vector<std::string> parts;
    for (const typeset::Fragment& part : typeset::layOut(entity.data(), entity.textString()).fragments)
        parts.push_back(toUtf8(part.text + u"|" + part.style.font.typeface) +
                        (part.style.underlined ? "|line" : ""));

    // A fragment ends where the font or the underline changes. The space comes before %%u and
    // stays in the first, plain fragment; the Hebrew letters name the lending font; H returns to
    // the text's own font, whose typeface is empty, and is still underlined. Two characters are
    // lacking, but one warning is expected.
    EXPECT_THAT(parts, testing::ElementsAre("ЖéØ |", "אב|Liberation Sans|line", "H||line"));
    EXPECT_THAT(takeWarnings(), Contains(HasSubstr("lacks some characters")).Times(1));
}

// A loop that only measures has a worker make the frame of each text, without its fragments; a loop that
// draws has it make the whole layout. Either must end where the layout made in the drawing's thread ends.
TEST(SingleLineText, ALayoutMadeOnAWorkerHasTheExtentsOfOneMadeInTurnToTheBit) {
    // The cases cover what enters the frame besides the glyphs: overlines and underlines, slant,
    // width factor, rotation, mirroring, a tilted normal, a vertical style and a text with nothing
    // in it.
    const Entity cases[] = {
        aligned(0, 0).with({{1, "%%uHH%%o"}}),
        aligned(1, 3).with({{51, 15.0}, {41, 0.7}}),
        aligned(3, 0).with({{50, 30.0}}),
        aligned(4, 0).with({{71, 6}}),
        aligned(5, 0).with(pointTags(210, {0.6, 0, 0.8})),
        aligned(2, 1).with({{7, "Column"}}),
        text("", {0, 0}, 5),
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const OpenDrawing drawing(
            Drawing().record("STYLE", "Column", {{70, 4}, {3, "txt"}}).add(cases[index]));
        const typeset::SingleLineText& data = drawing.entity<AcDbText>().data();
        // Choosing the font and measuring the glyphs is left to the drawing's thread.
        const std::optional<AcDbExtents> inTurn = typeset::layOut(data, data.string).extents();
        // Asked for after the layout above, which leaves behind the font and glyph measures that
        // the detached calls work from.
        const typeset::DetachedStyle* style = typeset::detachedStyle(data).style;
        ASSERT_TRUE(style && style->font) << index;
        const std::optional<typeset::TypesetText> frame = typeset::frameDetached(data, *style);
        const std::optional<typeset::TypesetText> whole = typeset::layOutDetached(data, *style);
        ASSERT_TRUE(frame && whole) << index;
        // Optionals are compared with plain equality and no tolerance, so a last-bit difference in
        // the arithmetic fails, as does one side having extents when the other has none.
        EXPECT_EQ(frame->extents(), inTurn) << index;
        EXPECT_EQ(whole->extents(), inTurn) << index;
        // An empty fragment list shows that the frame really is the cheaper result and not a whole
        // layout.
        EXPECT_TRUE(frame->fragments.empty()) << index;
    }
}

TEST(SingleLineText, ALayoutThatNeedsTheDrawingsThreadIsNotMadeOnAWorker) {
    const OpenDrawing drawing(
        Drawing().add(text("HH", {0, 0}, 21).with({{7, "Sans"}})).add(text("Hא", {0, 0}, 21)));
    // Even after an ordinary layout there is no detached style for this text, so a caller has to
    // keep it in the drawing's thread.
    const typeset::SingleLineText& inFace = drawing.entity<AcDbText>(0).data();
    typeset::layOut(inFace, inFace.string);
    EXPECT_FALSE(typeset::detachedStyle(inFace).style);

    // The shape font lacks the second character, which another font lends.
    const typeset::SingleLineText& lacking = drawing.entity<AcDbText>(1).data();
    // Lays out "H" in place of the text's own string. The style gets its font this way, and the
    // refusals below can then come only from the character that is lacking.
    typeset::layOut(lacking, u"H");
    const typeset::DetachedStyle* style = typeset::detachedStyle(lacking).style;
    ASSERT_TRUE(style && style->font);
    EXPECT_FALSE(typeset::frameDetached(lacking, *style));
    EXPECT_FALSE(typeset::layOutDetached(lacking, *style));
}

TEST(SingleLineText, AttributeDefinitionShowsItsTagInALayout) {
    // The value and the tag differ on purpose: the right edge expected below, 38, is that of "HH",
    // so the box must come from the tag in code 2.
    Entity definition =
        text("value", {0, 0}, 21).with({{100, "AcDbAttributeDefinition"}, {2, "HH"}, {70, 0}});
    definition.type = "ATTDEF";
    const OpenDrawing drawing(Drawing().add(definition));
    EXPECT_THAT(boxOf(drawing.entity<AcDbAttributeDefinition>()).max, IsAt(Point{38, 21}));
}

} // namespace
} // namespace sheetwright::test
