/*
 * Draws the same content twice, once at the origin and once five million units away along both
 * axes, and expects equal pages. drawingAt() moves the content together with the plot window and
 * the viewport targets, so any difference between the pages comes from lost precision in the
 * conversion.
 */
#include "tests/support/Convert.h"

namespace sheetwright::test {
namespace {

Point plus(Point a, Point b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

// Works on its own copy and changes only x and y; whatever else a vertex holds, such as the width
// in the polyline below, must not grow with the offset.
Vertices movedBy(Vertices vertices, Point offset) {
    for (Vertex& vertex : vertices) {
        vertex.x += offset.x;
        vertex.y += offset.y;
    }
    return vertices;
}

/// Something of every kind whose numbers grow with the coordinates: blocks within blocks, dashes, a wide arc,
/// a hatch with an island, an endless line, and a model seen through a polygon and through a twisted view.
Drawing drawingAt(Point offset) {
    // For places only. Block contents, the direction (1, 0.2) of the XLINE and all sheet
    // coordinates stay as they are, since they do not depend on where the model lies.
    const auto at = [&](double x, double y) { return plus(offset, {x, y}); };
    const Entity frame = closedPolyline({{150, 60}, {330, 90}, {240, 240}}).on("Frames").named("clip");
    return Drawing{}
        .layer("Frames", {.plottable = false})
        .modelPage({.window = {at(-210, -148.5), at(210, 148.5)}})
        .block("Inner", {line({1, 0}, {4, 0}), arc({0, 0}, 3, 0, 90)})
        .block("Middle", {insert("Inner", {{10, 0}, 90, {2, 2, 2}})})
        .block("Outer", {insert("Middle", {{0, 5}, 0, {-1, 1, 1}})})
        .add(insert("Outer", {at(-60, 0)}))
        .add(insert("Outer", {at(30, 40), 200, {3, 3, 3}}))
        .add(circle(at(-120, 60), 25).linetype("Dashed"))
        .add(polyline(movedBy({{60, -60, 1, 8, 0}, {100, -60}}, offset)))
        .add(solidHatch({square(60, at(-100, -80)), square(20, at(-100, -80))}))
        .add({"XLINE", Tags{{100, "AcDbXline"}} + pointTags(10, at(0, -120)) + pointTags(11, {1, 0.2})})
        .layout("Sheet", {frame, viewport({.target = offset, .clipEntity = "clip"}),
                          viewport({.centre = {100, 200},
                                    .width = 120,
                                    .height = 80,
                                    .modelCentre = {-50, 20},
                                    .scale = 0.5,
                                    .twistDegrees = 30,
                                    .target = offset})
                              .on("Frames")});
}

} // namespace

TEST(FarOff, ADrawingFarFromTheOriginGivesTheSamePages) {
    const Pdf near = convert(drawingAt({}));
    const Pdf far = convert(drawingAt({5'000'000, 5'000'000}));
    // These counts and the sizes below are asserted, not just expected, because the code after
    // them indexes by them.
    ASSERT_EQ(far.pageCount(), 2);
    ASSERT_EQ(near.pageCount(), 2);
    for (const int page : {0, 1}) {
        SCOPED_TRACE(page);
        const std::vector<Subpath> expected = near.page(page).subpaths();
        const std::vector<Subpath> found = far.page(page).subpaths();
        ASSERT_EQ(found.size(), expected.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            ASSERT_EQ(found[i].points.size(), expected[i].points.size()) << i;
            for (std::size_t j = 0; j < found[i].points.size(); ++j)
                EXPECT_THAT(found[i].points[j], IsAt(expected[i].points[j])) << i << ", " << j;
        }
        // The points say nothing of colour or line width, so the pictures are compared too.
        EXPECT_TRUE(far.page(page).picture().matches(near.page(page).picture()));
    }
}

} // namespace sheetwright::test
