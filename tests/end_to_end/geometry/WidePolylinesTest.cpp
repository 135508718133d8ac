/*
 * Checks the area covered by polylines that have a width: rings, tapered arcs, joins between
 * segments, and dashes. The tests build vertices with a bulge and with start and end widths,
 * convert them, and probe points just inside and just outside the expected edges, or read the
 * dashes along the x axis. A bulge is the tangent of a quarter of the angle turned, so 1 is a half
 * circle and a negative one turns clockwise.
 */
#include "tests/support/Convert.h"
#include "tests/support/Dashes.h"

#include <numbers>

namespace sheetwright::test {
namespace {

using testing::SizeIs;

constexpr double kDegree = std::numbers::pi / 180;

// Works on its own copy and overwrites the start and end width of each vertex.
Vertices withWidth(double width, Vertices vertices) {
    for (Vertex& vertex : vertices)
        vertex.startWidth = vertex.endWidth = width;
    return vertices;
}

Point polar(Point centre, double radius, double degrees) {
    return {centre.x + radius * std::cos(degrees * kDegree), centre.y + radius * std::sin(degrees * kDegree)};
}

// The colour must be exactly black, so a pixel that an edge only partly covers fails. Probes
// therefore keep a distance from edges.
bool isBlackAt(const Page& page, Point point) {
    return difference(page.colourAt(model(point.x, point.y)), kBlack) == 0;
}

bool isBlankAt(const Page& page, Point point) {
    return !page.hasInkAt(model(point.x, point.y), 0.5);
}

TEST(WidePolylines, ADonutIsARingWithoutSeams) {
    // Two half circles of radius 30 and width 20 make a ring from 20 to 40. The second has radius
    // 10, and its width of 50 is held to the diameter of 20, which gives a disc of radius 20, not
    // 35.
    const Pdf pdf = convert(Drawing{}
                                .add(closedPolyline(withWidth(20, {{-30, 0, 1}, {30, 0, 1}})))
                                .add(closedPolyline(withWidth(50, {{90, 0, -1}, {110, 0, -1}}))));
    const Page& page = pdf.page(0);
    // The steps include 0 and 180 degrees, where the two halves meet and a seam would show.
    for (double degrees = 0; degrees < 360; degrees += 15) {
        EXPECT_TRUE(isBlankAt(page, polar({}, 19, degrees)) && isBlankAt(page, polar({}, 41, degrees)))
            << degrees;
        EXPECT_TRUE(isBlackAt(page, polar({}, 21, degrees)) && isBlackAt(page, polar({}, 39, degrees)))
            << degrees;
        // A width above the diameter makes a disc.
        EXPECT_TRUE(isBlackAt(page, polar({100, 0}, 1, degrees)) &&
                    isBlankAt(page, polar({100, 0}, 21, degrees)));
    }
}

TEST(WidePolylines, ATaperedArcDrawsAtAnyStartAngle) {
    // Eight to a row. The integer division gives the row, and a spacing of at least 50 keeps arcs
    // that reach 22 from their centres apart.
    const auto centreOf = [](int i) { return Point{-175.0 + 50 * (i % 8), -110.0 + 55 * (i / 8)}; };
    // Both directions are needed, as the sides of the arc swap with the sense of the turn.
    const auto turnOf = [](int i) { return i % 2 == 0 ? 300.0 : -300.0; };
    Drawing drawing;
    for (int i = 0; i < 40; ++i) {
        const Point from = polar(centreOf(i), 16, 9.1 * i);
        const Point to = polar(centreOf(i), 16, 9.1 * i + turnOf(i));
        // The width grows from 0 to 12, and 300 / 4 = 75 degrees gives the bulge.
        drawing.add(polyline({{from.x, from.y, std::tan(turnOf(i) * kDegree / 4), 0, 12}, {to.x, to.y}}));
    }
    const Pdf pdf = convert(drawing);
    // Each arc is drawn as four subpaths.
    EXPECT_THAT(pdf.page(0).subpaths(), SizeIs(4 * 40));
    for (int i = 0; i < 40; ++i) {
        for (const double share : {0.3, 0.5, 0.75, 0.95}) {
            // A point a given share of the way along the arc, moved outwards by off. Half the
            // width there is 6 * share, so at 0.5 the edges are 3 from the centre line and the
            // probes are at 2 and 4 on both sides.
            const auto at = [&](double off) {
                return polar(centreOf(i), 16 + off, 9.1 * i + share * turnOf(i));
            };
            EXPECT_TRUE(isBlackAt(pdf.page(0), at(6 * share - 1)) &&
                        isBlackAt(pdf.page(0), at(1 - 6 * share)))
                << i;
            EXPECT_TRUE(isBlankAt(pdf.page(0), at(6 * share + 1)) &&
                        isBlankAt(pdf.page(0), at(-1 - 6 * share)))
                << i;
        }
    }
}

TEST(WidePolylines, CoverWhatTheirJoinsSay) {
    // The probes sit where joins differ. At a corner of the square, (34, 34) is black only with a
    // miter. At the slight turn, (3, -18) is in the open wedge between the two ends. At the
    // hairpin, a miter would shoot past (2, 0). The crossing must stay black where it overlaps
    // itself, without filling the area it encloses. At the arc, (-1, 4) is past the end of the
    // line and before the start of the arc, so the join has to fill it.
    const struct {
        const char* name;
        Entity entity;
        std::vector<Point> black;
        std::vector<Point> blank;
    } cases[] = {
        {"miters all round",
         closedPolyline(withWidth(10, square(60))),
         {{34, 34}, {-34, -34}, {-34, 34}, {34, -34}},
         {{24, 24}}},
        {"a repeated vertex",
         polyline(withWidth(10, {{0, 0}, {50, 0}, {50, 0}, {50, 50}})),
         {{54, -4}},
         {{-1, 0}}},
        {"a slight turn", polyline(withWidth(40, {{-50, 0}, {0, 0}, {47, 17}})), {{0, 15}}, {{3, -18}}},
        {"a hairpin", polyline(withWidth(10, {{-50, 0}, {0, 0}, {-50, 8}})), {{-1, 0}}, {{2, 0}}},
        {"a crossing",
         polyline(withWidth(10, {{-40, 0}, {40, 0}, {40, 40}, {0, 40}, {0, -40}})),
         {{0, 0}},
         {{20, 20}}},
        {"a step shorter than the width",
         polyline(withWidth(30, {{-50, 0}, {0, 0}, {4, 4}, {4, 50}})),
         {{-5, 8}, {-8, 12}, {-2, 3}},
         {}},
        {"an arrow",
         polyline({{-50, 0, 0, 6, 6}, {0, 0, 0, 40, 0}, {20, 0}}),
         {{1, 17}, {1, -17}},
         {{-2, 6}}},
        {"a line into an arc",
         polyline(withWidth(10, {{-50, -50}, {0, 0, 1}, {0, 60}})),
         {{-1, 4}},
         {{2, -7}}},
    };
    for (const auto& [name, entity, black, blank] : cases) {
        const Pdf pdf = convert(Drawing{}.add(entity));
        for (const Point& point : black)
            EXPECT_TRUE(isBlackAt(pdf.page(0), point)) << name << " at " << point;
        for (const Point& point : blank)
            EXPECT_TRUE(isBlankAt(pdf.page(0), point)) << name << " at " << point;
    }
}

TEST(WidePolylines, SegmentsWithoutWidthAreStroked) {
    const Pdf pdf = convert(Drawing{}.add(polyline({{0, 0}, {10, 0}, {20, 0, 0, 4, 4}, {30, 0}, {40, 0}})));
    const std::vector<Path>& paths = pdf.page(0).paths();
    // The segment with a width is filled and comes first, although it lies in the middle. The
    // stroked path holds the parts on either side, 0-20 and 30-40.
    ASSERT_THAT(paths, SizeIs(2));
    EXPECT_TRUE(paths[0].filled && paths[1].stroked && !paths[1].filled);
    EXPECT_THAT(paths[1].subpaths, SizeIs(2));
    EXPECT_EQ(dashesAlongX(pdf.page(0)), "0-40");
}

TEST(WidePolylines, EachDashIsAWidePiece) {
    // The member make chooses between a pattern for each segment and one over all of them. Over
    // 10, with 2 on and 1 off, the middle takes 7 and each end gets 1.5. A length of 2.5 is too
    // short for that, and there the two kinds differ: 0-2 against an unbroken 0-2.5.
    const struct {
        std::vector<double> pattern;
        Vertices vertices;
        Entity (*make)(const Vertices&);
        const char* dashes;
    } cases[] = {
        {{2, -1}, {{0, 0}, {10, 0}}, polyline, "0-1.5 2.5-4.5 5.5-7.5 8.5-10"},
        {{1, -2}, {{0, 0}, {11, 0}}, polyline, "0-1.5 3.5-4.5 6.5-7.5 9.5-11"},
        {{2, -1}, {{0, 0}, {2.5, 0}}, polyline, "0-2"},
        {{2, -1, 0, -1}, {{0, 0}, {6, 0}}, polyline, "0-2 3 4-6"},
        {{2, -1},
         {{0, 0}, {10, 0}, {11.5, 0}, {17, 0}},
         polylineWithOnePattern,
         "0-2 3-5 6-8 9-11 12-14 15-17"},
        {{1, -2},
         {{0, 0}, {0.2, 0}, {10.8, 0}, {11, 0}},
         polylineWithOnePattern,
         "0-1.5 3.5-4.5 6.5-7.5 9.5-11"},
        {{2, -1}, {{0, 0}, {2.5, 0}}, polylineWithOnePattern, "0-2.5"},
    };
    for (const auto& [pattern, vertices, make, dashes] : cases) {
        const Entity entity = make(withWidth(1, vertices)).linetype("Test");
        EXPECT_EQ(dashesAlongX(convert(Drawing{}.linetype("Test", pattern).add(entity)).page(0)), dashes);
    }
}

TEST(WidePolylines, DashesOnAnArcHaveTheirLengthOnTheOuterEdge) {
    const Entity halfRing = polyline(withWidth(4, {{10, 0, 1}, {-10, 0}})).linetype("Test");
    // The outer edge has radius 12 and is about 37.7 long. Nine whole dashes with their gaps take
    // 33.6, and the rest goes to the two ends, which makes 11 pieces.
    const Pdf pdf = convert(Drawing{}.linetype("Test", {2.4, -1.2}).add(halfRing));
    // A piece runs along the inner edge, across, and back along the outer one.
    const std::vector<Point> corners = pdf.page(0).subpaths().at(1).points;
    // The third and fourth corners are the ends of the outer edge. An arc of 2.4 at radius 12 has
    // the chord 2 * 12 * sin(2.4 / 24). The second piece is used because the first is shortened.
    EXPECT_NEAR(distance(corners.at(2), corners.at(3)) / kPointsPerMillimetre, 24 * std::sin(2.4 / 24), 0.01);
    EXPECT_THAT(pdf.page(0).subpaths(), SizeIs(11));
}

TEST(WidePolylines, WithoutFillsAnArcIsOutlinedAndShaded) {
    const Point end = polar({}, 50, 60);
    // The arc turns 60 degrees, hence the tangent of 15 for its bulge.
    const Pdf pdf =
        convert(Drawing{}
                    .variable("$FILLMODE", {{70, 0}})
                    .add(polyline(withWidth(10, {{50, 0, std::tan(15 * kDegree)}, {end.x, end.y}}))));
    EXPECT_FALSE(pdf.page(0).paths().at(0).filled);
    // One outline and 16 shading lines.
    EXPECT_THAT(pdf.page(0).subpaths(), SizeIs(1 + 16));
}

} // namespace
} // namespace sheetwright::test
