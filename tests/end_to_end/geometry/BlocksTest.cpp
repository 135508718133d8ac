/*
 * Converts drawings with block references and checks where the contents land, what look they take
 * on and how many PDF form objects hold them. Many tests go through `convertBothWays()`, which
 * compares the pages with a conversion that draws blocks inline, so a shared form may not change
 * the picture. The form counts then tell which references may share: a turn or a clip keeps the
 * form, while another size, handedness, layer state or colour needs a new one. `clipped()` and
 * `arrayOf()` build the less simple references.
 */
#include "tests/support/Convert.h"

namespace sheetwright::test {
namespace {

using testing::HasSubstr;

// As colour 0 and line weight -2, an entity in a block asks for the value of the reference that
// places it.
constexpr int kByBlock = 0;
constexpr int kLineWeightByBlock = -2;

// Counts form objects, not their placements: a form placed a hundred times counts once.
std::size_t formCount(const Pdf& pdf) {
    return pdf.objectsWith("/Subtype", "/Form").size();
}

/// Converts with forms, and checks that the pages look as they do with every block drawn inline.
Pdf convertBothWays(const Drawing& drawing, Arguments options = {}) {
    // The options are a copy, and this conversion must come before the flag is added, or both
    // results would be drawn inline.
    Pdf shared = convert(drawing, options);
    options.push_back("--no-forms");
    const Pdf inlined = convert(drawing, options);
    // Without this check the comparison below could pass by comparing forms with forms.
    EXPECT_EQ(formCount(inlined), 0u);
    for (int page = 0; page < shared.pageCount(); ++page)
        EXPECT_TRUE(shared.page(page).picture().matches(inlined.page(page).picture())) << "page " << page;
    // The version with forms is returned, so that callers can count them.
    return shared;
}

/// Clips a reference to an outline in the coordinates of its block.
Entity clipped(Drawing& drawing, Entity reference, const std::string& name, const Vertices& outline) {
    // Code 70 holds the number of corners, which must agree with the pairs that follow. Two
    // corners stand for a rectangle, more for a polygon.
    Tags filter{{100, "AcDbFilter"}, {100, "AcDbSpatialFilter"}, {70, static_cast<int>(outline.size())}};
    for (const Vertex& corner : outline)
        filter.insert(filter.end(), {{10, corner.x}, {20, corner.y}});
    filter.insert(filter.end(), {{71, 1}, {72, 0}, {73, 0}});
    // Two matrices of 12 numbers each, three rows of four. The ones fall on places 0, 5 and 10 of
    // each, which makes both the identity, so the outline stays in block coordinates.
    for (int i = 0; i < 24; ++i)
        filter.emplace_back(40, i % 12 % 5 == 0 ? 1.0 : 0.0);

    // A clip is found through a chain of handles: extension dictionary, "ACAD_FILTER", "SPATIAL",
    // then the filter itself. The handles come from `name`, so each clipped reference in a drawing
    // needs a name of its own.
    drawing.object("DICTIONARY", name, {{3, "ACAD_FILTER"}, {360, handleOf(name + " filters")}})
        .object("DICTIONARY", name + " filters", {{3, "SPATIAL"}, {360, handleOf(name + " clip")}})
        .object("SPATIAL_FILTER", name + " clip", filter);
    // The objects are already in the drawing by now, but the reference is not: the caller has to
    // add what is returned.
    reference.extensionDictionary = name;
    return reference;
}

// Columns and rows have the same spacing. The grid turns with the reference, but its spacing is
// not multiplied by the scale.
Entity arrayOf(const std::string& block, const Placement& first, int columns, int rows, double spacing) {
    return insert(block, first).with({{70, columns}, {71, rows}, {44, spacing}, {45, spacing}});
}

// The references form a grid of ten by ten, 25 apart. For example i = 37 stands at (55, -45),
// turned by 136.9 degrees. Position and angle belong to the placement, so a single form serves
// them all.
TEST(Blocks, AHundredTurnedReferencesShareOneForm) {
    Drawing drawing;
    drawing.block("Flag", {line({0, 0}, {8, 0}).linetype("Dashed"), circle({8, 2}, 2)});
    for (int i = 0; i < 100; ++i)
        drawing.add(insert("Flag", {{i % 10 * 25.0 - 120, i / 10 * 25.0 - 120}, i * 3.7}));

    const Pdf pdf = convertBothWays(drawing);
    EXPECT_EQ(formCount(pdf), 1u);
    EXPECT_EQ(pdf.page(0).content().formPlacements, 100);
}

TEST(Blocks, AnotherSizeOrHandednessHasItsOwnForm) {
    const Pdf pdf = convertBothWays(Drawing{}
                                        .block("L", {polyline({{0, 20}, {0, 0}, {10, 0}}).lineWeight(100)})
                                        .add(insert("L", {{-100, 0}}))
                                        .add(insert("L", {{-50, 0}, 0, {2, 2, 2}}))
                                        .add(insert("L", {{0, 0}, 0, {-1, 1, 1}}))
                                        .add(insert("L", {{50, 0}, 90, {2, 2, 2}}))
                                        .add(insert("L", {{100, 0}, 0, {1, -1, 1}})));
    // Five references need three forms: one at plain size, one at double size that the turned
    // reference uses too, and one mirrored. Mirroring in x and mirroring in y differ by half a
    // turn, so these two share.
    EXPECT_EQ(formCount(pdf), 3u);
    // Line weights are widths on paper. The line stays 1 mm wide at double size, which is why the
    // larger reference can't just stretch the plain form.
    for (const Path& path : pdf.page(0).paths())
        EXPECT_NEAR(path.lineWidth, kPointsPerMillimetre, 0.01);
}

// Each level scales first, then turns, then moves. The end (1, 0) becomes (10, 2) in Middle and,
// mirrored and raised by 5, (-10, 7) in Outer. The first reference moves that to (-70, 7). The
// second makes it (-30, 21), turns it to (30, -21) and moves it to (60, 19). The third turns it to
// (-7, -10) and moves it to (-7, -90).
TEST(Blocks, NestedTurnedAndMirroredLandWhereTheyBelong) {
    const Drawing drawing = Drawing{}
                                .block("Inner", {line({1, 0}, {4, 0})})
                                .block("Middle", {insert("Inner", {{10, 0}, 90, {2, 2, 2}})})
                                .block("Outer", {insert("Middle", {{0, 5}, 0, {-1, 1, 1}})})
                                .add(insert("Outer", {{-60, 0}}))
                                .add(insert("Outer", {{30, 40}, 180, {3, 3, 3}}))
                                .add(insert("Outer", {{0, -80}, 90}));
    for (const Arguments& options : {Arguments{}, Arguments{"--no-forms"}}) {
        const std::vector<Subpath> lines = convert(drawing, options).page(0).subpaths();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_THAT(lines[0].points, testing::ElementsAre(IsAt(model(-70, 7)), IsAt(model(-70, 13))));
        EXPECT_THAT(lines[1].points, testing::ElementsAre(IsAt(model(60, 19)), IsAt(model(60, 1))));
        EXPECT_THAT(lines[2].points, testing::ElementsAre(IsAt(model(-7, -90)), IsAt(model(-13, -90))));
    }
}

TEST(Blocks, EachReferenceHandsDownItsOwnLook) {
    // Colour, line weight, linetype and transparency are all left to the reference; 0x01000000 is
    // the transparency value for that.
    const Entity inheriting = line({0, 0}, {40, 0})
                                  .colour(kByBlock)
                                  .lineWeight(kLineWeightByBlock)
                                  .linetype("ByBlock")
                                  .withCommon({{440, 0x01000000}});
    // Rows lie 10 units apart, and each changes one property, so a value carried over from an
    // earlier reference would show in a later row.
    const auto row = [](int index) { return insert("B", {{0, index * 10.0}}).lineWeight(50); };
    const Pdf pdf = convert(Drawing{}
                                .layer("Blue", {.colour = 5})
                                .block("B", {inheriting})
                                .add(row(0))
                                .add(row(1).colour(1))
                                .add(insert("B", {{0, 20}}).lineWeight(200))
                                .add(row(3).linetype("Dashed"))
                                .add(row(4).withCommon({{440, 0x02000033}}))
                                .add(row(5).on("Blue")));
    const std::vector<Path>& paths = pdf.page(0).paths();
    // The count is a lower bound that keeps the indexing below valid. The last two rows are taken
    // from the end, so they are found even if the dashed row gives more than one path.
    ASSERT_GE(paths.size(), 6u);
    EXPECT_EQ(paths[0].strokeColour, kBlack);
    EXPECT_NEAR(paths[0].lineWidth, 0.5 * kPointsPerMillimetre, 0.01);
    EXPECT_EQ(paths[1].strokeColour, kRed);
    EXPECT_NEAR(paths[2].lineWidth, 2 * kPointsPerMillimetre, 0.01);
    EXPECT_FALSE(paths[3].dashes.empty());
    // The low byte 0x33 is 51, and 51 / 255 gives an opacity of 0.2.
    EXPECT_NEAR(paths.end()[-2].strokeOpacity, 0.2, 0.01);
    EXPECT_EQ(paths.back().strokeColour, kBlue);
    // The last reference sets no transparency, so it must be opaque again after the one before it.
    EXPECT_EQ(paths.back().strokeOpacity, 1);
}

// The same line is drawn plain, in a block at scale 2 and plain again. Its dashes measure 6, 12
// and 6 mm; a scale that outlived the block would make the last one 12.
TEST(Blocks, DashesGrowWithTheBlockAndShrinkBackAfterIt) {
    const Entity dashed = line({0, 0}, {45, 0}).linetype("Dashed");
    const Pdf pdf = convert(Drawing{}
                                .block("B", {dashed})
                                .add(dashed)
                                .add(insert("B", {{0, 20}, 0, {2, 2, 2}}).linetype("Dashed"))
                                .add(dashed));
    std::vector<long> dashMillimetres;
    for (const Path& path : pdf.page(0).paths()) {
        // Paths without dashes are passed over, which also keeps `dashes[0]` valid.
        if (!path.dashes.empty())
            dashMillimetres.push_back(std::lround(path.dashes[0] / kPointsPerMillimetre));
    }
    EXPECT_THAT(dashMillimetres, testing::ElementsAre(6, 12, 6));
}

// The circle on "Pipes" reaches 20 from each viewport's centre, the other one 10. So x = 220 is
// blank in the middle viewport while 210 has ink, and 320 shows that the freeze ends with that
// viewport.
TEST(Blocks, ALayerFrozenInOneViewportIsMissingThereOnly) {
    const Pdf pdf = convertBothWays(
        Drawing{}
            .layer("Pipes")
            .block("B", {circle({0, 0}, 20).on("Pipes"), circle({0, 0}, 10)})
            .add(insert("B"))
            .layout("Sheet", {viewport({.centre = {100, 150}, .width = 90}),
                              viewport({.centre = {200, 150}, .width = 90, .frozenLayers = {"Pipes"}}),
                              viewport({.centre = {300, 150}, .width = 90})}),
        {"--no-model"});
    const Page& sheet = pdf.page(0);
    EXPECT_TRUE(sheet.hasInkAt(paper(120, 150)));
    EXPECT_FALSE(sheet.hasInkAt(paper(220, 150)));
    EXPECT_TRUE(sheet.hasInkAt(paper(210, 150)));
    EXPECT_TRUE(sheet.hasInkAt(paper(320, 150)));
    // The first and third viewport share a form; the middle one needs another without "Pipes".
    EXPECT_EQ(formCount(pdf), 2u);
}

// Colour and line width are fixed inside a form, and these three pages want them different: red
// with its weight on the model's page, black through the plot style table, and width 0 where line
// weights are off.
TEST(Blocks, PagesWithOtherPensDoNotShareForms) {
    const Pdf pdf = convert(
        Drawing{}
            .block("B", {line({0, 0}, {20, 0}).colour(1).lineWeight(100)})
            .add(insert("B"))
            .layout("Mono", {insert("B", {{50, 50}})},
                    {.area = PlotArea::Layout, .plotStyleTable = "monochrome.ctb"})
            .layout("Thin", {insert("B", {{50, 50}})}, {.area = PlotArea::Layout, .lineWeights = false}));
    EXPECT_EQ(pdf.page(0).paths().at(0).strokeColour, kRed);
    EXPECT_EQ(pdf.page(1).paths().at(0).strokeColour, kBlack);
    EXPECT_EQ(pdf.page(2).paths().at(0).lineWidth, 0);
}

// The first clip keeps x from -120 to -100. The wedge opens to the right in its block and, turned
// by 90 degrees, upwards on the page, so (100, 15) has ink. At (115, 0) an unturned wedge would
// show the tile. The plain reference between them must stay whole.
TEST(Blocks, AClipFollowsItsOwnReferenceOnly) {
    Drawing drawing;
    drawing.block("Tile", {solid(square(40))});
    drawing.add(clipped(drawing, insert("Tile", {{-100, 0}}), "left half", {{-20, -20}, {0, 20}}));
    drawing.add(insert("Tile"));
    drawing.add(clipped(drawing, insert("Tile", {{100, 0}, 90}), "wedge", {{0, 0}, {30, -10}, {30, 10}}));

    const Pdf pdf = convertBothWays(drawing);
    const Page& page = pdf.page(0);
    // The clip belongs to the placement, so clipped and whole tiles use the same form.
    EXPECT_EQ(formCount(pdf), 1u);
    EXPECT_TRUE(page.hasInkAt(model(-110, 0)));
    EXPECT_FALSE(page.hasInkAt(model(-90, 0)));
    EXPECT_TRUE(page.hasInkAt(model(10, 10)));
    EXPECT_TRUE(page.hasInkAt(model(100, 15)));
    EXPECT_FALSE(page.hasInkAt(model(115, 0)));
}

// The outline is a circle of radius 50 and the line runs from -90 to 90. One path means that the
// outline cuts the line without being drawn itself.
TEST(Blocks, AClipOfThousandsOfPointsLeavesNoStroke) {
    Vertices round;
    for (int i = 0; i < 3000; ++i)
        round.push_back({50 * std::cos(i * 2 * M_PI / 3000), 50 * std::sin(i * 2 * M_PI / 3000)});
    Drawing drawing;
    drawing.block("B", {line({-90, 0}, {90, 0})});
    const Pdf pdf = convertBothWays(drawing.add(clipped(drawing, insert("B"), "round", round)));
    EXPECT_EQ(pdf.page(0).paths().size(), 1u);
    EXPECT_TRUE(pdf.page(0).hasInkAt(model(45, 0)));
    EXPECT_FALSE(pdf.page(0).hasInkAt(model(55, 0)));
}

// The last of 4 columns and 3 rows is offset by (90, 60), which the turn by 90 degrees makes (-60,
// 90). Scale 3 gives the circle a radius of 6 there, yet its line stays 0.5 mm wide. The clip
// keeps the right half in block coordinates, which is the upper half after the turn: ink at y =
// 96, none at 84.
TEST(Blocks, AnArrayPlacesOneFormInEveryCell) {
    Drawing drawing;
    drawing.block("Dot", {circle({0, 0}, 2).lineWeight(50)});
    drawing.add(
        clipped(drawing, arrayOf("Dot", {{0, 0}, 90, {3, 3, 3}}, 4, 3, 30), "half", {{0, -5}, {5, 5}}));

    const Pdf pdf = convertBothWays(drawing);
    // Far fewer forms than the twelve cells: the cells share their contents.
    EXPECT_EQ(formCount(pdf), 2u);
    ASSERT_EQ(pdf.page(0).paths().size(), 12u);
    EXPECT_THAT(pdf.page(0).paths().back().bounds().centre(), IsAt(model(-60, 90)));
    EXPECT_NEAR(pdf.page(0).paths().back().lineWidth, 0.5 * kPointsPerMillimetre, 0.01);
    EXPECT_TRUE(pdf.page(0).hasInkAt(model(-60, 96)));
    EXPECT_FALSE(pdf.page(0).hasInkAt(model(-60, 84)));
}

// The page ends 210 units left of the model's origin, and long lines are cut to it. A cut made for
// the first reference is wrong for the second: the axis cut at -210 and moved by 200 would begin
// at -10 and miss (-200, 50). Likewise the second road shows the far end of the line, near
// 100,000, which the first reference cuts off.
TEST(Blocks, WhatWasCutToThePageIsDrawnAgainForTheNextReference) {
    const Entity endless{"XLINE", Tags{{100, "AcDbXline"}} + pointTags(10, {}) + pointTags(11, {1, 0})};
    const Pdf pdf = convertBothWays(Drawing{}
                                        .block("Axis", {endless})
                                        .add(insert("Axis", {{0, 100}}))
                                        .add(insert("Axis", {{200, 50}}))
                                        .block("Road", {line({0, 0}, {100'000, 0})})
                                        .add(insert("Road", {{0, -50}}))
                                        .add(insert("Road", {{-100'000, -100}})));
    EXPECT_TRUE(pdf.page(0).hasInkAt(model(-200, 50)));
    EXPECT_TRUE(pdf.page(0).hasInkAt(model(-20, -100)));
}

// Links are annotations of the page, not contents of a form, so a shared form can't carry them.
// The circle's left edge is 5 from its centre: -50, 0 and 50 give -55, -5 and 45.
TEST(Blocks, EveryPlacementHasTheLinksOfItsEntities) {
    const Entity linked = circle({0, 0}, 5).with({{1001, "PE_URL"}, {1000, "https://example.org/"}});
    const Pdf pdf =
        convert(Drawing{}.block("B", {linked}).add(insert("B", {{-50, 0}})).add(arrayOf("B", {}, 2, 1, 50)));
    std::vector<long> lefts;
    // The rectangle is in points from the page's left edge; dividing gives millimetres, and
    // subtracting 210 gives model coordinates.
    for (QPDFObjectHandle link : pdf.page(0).object().getKey("/Annots").aitems())
        lefts.push_back(
            std::lround(link.getKey("/Rect").getArrayAsRectangle().llx / kPointsPerMillimetre - 210));
    EXPECT_THAT(lefts, testing::ElementsAre(-55, -5, 45));
}

// The small circle names no layer and follows its reference, while the large one stays on "Inner".
// A reference on a layer that is off therefore loses only the small circle, but one on a frozen
// layer vanishes altogether.
TEST(Blocks, TheirEntitiesKeepTheirOwnLayers) {
    const Drawing drawing = Drawing{}
                                .layer("Off", {.off = true})
                                .layer("Frozen", {.frozen = true})
                                .layer("Inner")
                                .block("B", {circle({0, 0}, 20).on("Inner"), circle({0, 0}, 10)})
                                .add(insert("B", {{-100, 0}}).on("Off"))
                                .add(insert("B"))
                                .add(circle({0, 0}, 30).on("Inner"))
                                .add(insert("B", {{100, 0}}).on("Frozen"));
    const Pdf flat = convert(drawing, {"--no-layers"});
    EXPECT_TRUE(flat.page(0).hasInkAt(model(-80, 0)));
    EXPECT_FALSE(flat.page(0).hasInkAt(model(-90, 0)));
    EXPECT_FALSE(flat.page(0).hasInkAt(model(120, 0)));
    EXPECT_TRUE(convert(drawing, {"--layer-set", "all"}).page(0).picture().matches(flat.page(0).picture()));

    const Pdf layered = convert(drawing);
    EXPECT_TRUE(layered.page(0).picture().matches(flat.page(0).picture()));
    // Switching "Inner" off in the finished PDF must reach inside the blocks: the circles of
    // radius 20 go, as does the loose one of radius 30, and the small one at the origin stays.
    const Pdf withoutInner = layered.withLayer("Inner", false);
    EXPECT_TRUE(withoutInner.page(0).hasInkAt(model(10, 0)));
    for (const double x : {-80, 20, 30})
        EXPECT_FALSE(withoutInner.page(0).hasInkAt(model(x, 0))) << x;
}

// A draws its circle and then B, whose two references lead back to A and to B. Both are already
// being drawn, so they are dropped with a warning and one circle remains.
TEST(Blocks, OneThatHoldsItselfIsDrawnOnceWithAWarning) {
    const Pdf pdf = convertBothWays(Drawing{}
                                        .block("A", {circle({0, 0}, 10), insert("B", {{30, 0}})})
                                        .block("B", {insert("A"), insert("B")})
                                        .add(insert("A")));
    EXPECT_EQ(pdf.page(0).paths().size(), 1u);
    EXPECT_THAT(pdf.messages, HasSubstr("from within itself"));
}

TEST(Blocks, AScaleOfZeroOrScalesThatMultiplyPastTheRangeOfNumbersAreCountedWarnings) {
    // Each scale is within what a file may hold, their product is not.
    const Point huge{1e99, 1e99, 1e99};
    // Four levels of 1e99 multiply to 1e396, past the largest double of about 1.8e308, while three
    // levels give 1e297 and still fit. A zero scale in z alone does no harm to a flat circle, so
    // that reference at (50, 0) is the one drawn.
    const Drawing drawing = Drawing{}
                                .block("B", {circle({0, 0}, 10)})
                                .block("Large", {insert("B", {{}, 0, huge})})
                                .block("Larger", {insert("Large", {{}, 0, huge})})
                                .block("Huge", {insert("Larger", {{}, 0, huge})})
                                .add(insert("B", {{}, 0, {0, 1, 1}}))
                                .add(insert("B", {{}, 0, {1, 0, 1}}))
                                .add(insert("B", {{50, 0}, 0, {1, 1, 0}}))
                                .add(insert("Huge", {{}, 0, huge}))
                                .add(insert("Huge", {{9, 9}, 30, huge}))
                                .layout("Sheet", {viewport({.centre = {60, 150}, .modelCentre = {50, 0}}),
                                                  viewport({.centre = {160, 150}, .modelCentre = {50, 0}}),
                                                  viewport({.centre = {260, 150}, .modelCentre = {50, 0}}),
                                                  viewport({.centre = {360, 150}, .modelCentre = {50, 0}})});
    // The counts and the surviving circle must be the same for both methods.
    for (const Arguments& options : {Arguments{}, Arguments{"--method", "plot"}}) {
        SCOPED_TRACE(testing::PrintToString(options));
        const Pdf pdf = convert(drawing, options);
        EXPECT_EQ(pdf.page(0).paths().size(), 1u);
        EXPECT_TRUE(pdf.page(0).hasInkAt(model(60, 0)));
        // Sheets of many viewports find what each shows by the boxes of the entities.
        for (const double x : {60, 160, 260, 360})
            EXPECT_TRUE(pdf.page(1).hasInkAt(paper(x + 10, 150))) << x;
        // Two of each, however many views show them: on the model's page and in each of the four viewports.
        EXPECT_THAT(pdf.messages, HasSubstr("scale of zero not drawn (2 times)"));
        EXPECT_THAT(pdf.messages, HasSubstr("multiply past the range of numbers not drawn (2 times)"));
    }
}

// The override is reached from the layer's extension dictionary: "XREC_LAYER_COLOR_OVR" leads to a
// record that pairs the viewport "middle" with the colour 0x0000FF, blue. The name given to the
// viewport must match the one in `handleOf()`.
TEST(Blocks, AViewportThatOverridesALayerHasFormsOfItsOwn) {
    const Tags dictionary{{102, "{ACAD_XDICTIONARY"}, {360, handleOf("overrides")}, {102, "}"}};
    const Pdf pdf = convertBothWays(
        Drawing{}
            .record("LAYER", "Pipes", dictionary + Tags{{70, 0}, {62, 1}})
            .object("DICTIONARY", "overrides", {{3, "XREC_LAYER_COLOR_OVR"}, {360, handleOf("colours")}})
            .object("XRECORD", "colours", {{100, "AcDbXrecord"}, {335, handleOf("middle")}, {420, 0x0000FF}})
            .block("B", {solid(square(20)).on("Pipes")})
            .add(insert("B"))
            .layout("Sheet", {viewport({.centre = {100, 150}, .width = 90}),
                              viewport({.centre = {200, 150}, .width = 90}).named("middle"),
                              viewport({.centre = {300, 150}, .width = 90})}),
        {"--no-model"});
    EXPECT_EQ(pdf.page(0).colourAt(paper(100, 150)), kRed);
    EXPECT_EQ(pdf.page(0).colourAt(paper(200, 150)), kBlue);
    EXPECT_EQ(pdf.page(0).colourAt(paper(300, 150)), kRed);
    // The outer viewports share the red form, and the middle one has the blue.
    EXPECT_EQ(formCount(pdf), 2u);
}

} // namespace
} // namespace sheetwright::test
