/*
 * Checks how paths are collected, joined, turned into Béziers and written as operator words. Most
 * tests build a GeometricPath and compare the text that written makes of it, so joins, extra moves
 * and cuts at the guard box show directly. The rest call the arc conversion or the clipping of
 * endless lines on their own.
 */
#include "module/capture/paths/CurveApproximation.h"
#include "module/capture/paths/GeometricPath.h"
#include "module/capture/paths/GeometryHelpers.h"
#include "module/capture/paths/HatchEdges.h"
#include "module/capture/paths/NormalizePath.h"
#include "module/capture/paths/PathData.h"
#include "module/capture/paths/PathWriter.h"
#include "runtime/cad/geometry/InfiniteLine.h"
#include "runtime/cad/geometry/curves/AcGeCurve2d.h"
#include "runtime/folium/api/Numbers.h"
#include "tests/runtime/cad/geometry/Near.h"

#include <cstring>
#include <sstream>

namespace sheetwright::test {
namespace {

using Points = std::vector<AcGePoint3d>;

// The path's operator data in the syntax of a content stream, with only the end point of a curve.
std::string written(const GeometricPath& path, const PathUse& use = {}) {
    std::vector<folium::PathWord> words;
    EmitPathData(path, words, AcGeMatrix3d::kIdentity, use);
    std::ostringstream text;
    // Each operator word is followed by its operands, so a line takes three words and a curve
    // seven.
    for (std::size_t i = 0; i < words.size(); i += 1 + folium::operandCount(words[i])) {
        if (const std::size_t count = folium::operandCount(words[i]))
            text << folium::fixedToFloat(words[i + count - 1]) << ' '
                 << folium::fixedToFloat(words[i + count]) << ' ';
        // The operator's value is the index: 0 is a move, 1 a line, 2 a curve and 6 a close. A
        // question mark in the result shows some other operator.
        text << "mlc???h"[words[i]] << ' ';
    }
    return text.str();
}

TEST(GeometricPath, JoinsPiecesThatMeetAndKeepsDots) {
    GeometricPath path;
    path.addLine({0, 0, 0}, {1, 0, 0});
    path.addLine({1, 0, 0}, {2, 0, 0});
    // Goes to the current point and adds nothing, while the arc of radius 0 below stays as a dot
    // with a move and a line of its own.
    path.lineTo({2, 0, 0});
    path.addArc({{5, 5, 0}, AcGeVector3d::kZAxis, 0});
    path.moveTo({9, 9, 0});
    path.addLine({5, 5, 0}, {6, 5, 0});
    EXPECT_EQ(written(path), "0 0 m 1 0 l 2 0 l 5 5 m 5 5 l 9 9 m 5 5 m 6 5 l ");
}

TEST(GeometricPath, AFigureClosesToItsOwnStart) {
    GeometricPath path;
    path.addLine({0, 0, 0}, {1, 0, 0});
    // Unlike addLine, a polyline starts a new subpath even where the last piece ended. The close
    // therefore returns to (1, 0) and not to (0, 0).
    path.addPolyline(Points{{1, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    path.close();
    EXPECT_EQ(written(path), "0 0 m 1 0 l 1 0 m 2 0 l 2 2 l h ");
}

TEST(GeometricPath, AFullPathIsWrittenOutBetweenSubpaths) {
    GeometricPath path;
    std::vector<std::size_t> sizesWritten;
    // The callback has to empty the path itself, which makes room for what is added next.
    path.setCapacityCallback([&] {
        sizesWritten.push_back(path.operations().size());
        path.reset();
    });
    Points zigzag;
    for (int i = 0; i < 1500; ++i)
        zigzag.emplace_back(i, i % 2, 0);
    path.addPolyline(zigzag);
    path.addLine(zigzag.back(), {0, 7, 0});
    // The polyline is kept whole and the path is written out before the line is added. The line
    // then needs its own move to (1499, 1), where it would otherwise have joined on.
    EXPECT_THAT(sizesWritten, testing::ElementsAre(1500));
    EXPECT_EQ(written(path), "1499 1 m 0 7 l ");
}

TEST(ArcToBezier, FollowsTheCircleInSegmentsOfAtMostSixtyDegrees) {
    // The sweep is the difference of two angles, so its rounding must not give exactly 60 degrees
    // a second segment or a full circle a seventh.
    const auto arc = [](double sweep) { return ArcToBezier({{}, {10, 0, 0}, {0, 10, 0}, 1, 1 + sweep}); };
    EXPECT_EQ(arc(0).count, 0u);
    EXPECT_EQ(arc(kPi / 3).count, 1u);
    EXPECT_EQ(arc(kPi / 3 + 1e-6).count, 2u);
    EXPECT_EQ(arc(kTwoPi).count, 6u);
    for (const CubicBezier& segment : arc(kTwoPi))
        EXPECT_NEAR(segment.pointAt(0.2).asVector().length(), 10, 3e-4);
}

TEST(ArcToBezier, AnArcHasTheSameSegmentsWhateverArcsCameBefore) {
    const auto arc = [](double sweep) {
        return ArcToBezier({{3, 4, 0}, {10, 0, 0}, {0, 7, 0}, 0.25, 0.25 + sweep});
    };
    // Compares the whole array, including the segments past count, so those must not hold
    // leftovers of an earlier arc either.
    const auto sameBits = [](const ArcSegments& a, const ArcSegments& b) {
        return a.count == b.count &&
               std::memcmp(a.segments.data(), b.segments.data(), sizeof a.segments) == 0;
    };
    // Sweeps whose segments turn alike, nearly alike, and otherwise, one after another.
    const double sweeps[] = {2.25, 2.25 + 1e-12, 2.25, 1.0, kTwoPi, kTwoPi, 2.25};
    std::vector<ArcSegments> afterAnother;
    for (const double sweep : sweeps) {
        // Here a different arc comes before each sweep, while in the loop below the sweeps follow
        // one another directly. Anything wrongly reused between 2.25 and 2.25 + 1e-12 would then
        // show in the bits.
        arc(0.1);
        afterAnother.push_back(arc(sweep));
    }
    for (std::size_t i = 0; i < std::size(sweeps); ++i)
        EXPECT_TRUE(sameBits(arc(sweeps[i]), afterAnother[i]))
            << "a sweep of " << sweeps[i] << " in turn " << i;
}

TEST(PathData, EachCoordinateIsRoundedAsAloneAndTheGuardBoxHoldsItsEdge) {
    // Halves of a word round away from zero, on both sides of it.
    constexpr double kHalfWord = 0.5 / folium::kFixedOne;
    // Moves, scales and turns in that order, so that the products need rounding and a change in
    // the order of the arithmetic can show.
    const AcGeMatrix3d turned = AcGeMatrix3d::rotation(0.3, AcGeVector3d::kZAxis, {1, 2, 0}) *
                                AcGeMatrix3d::scaling(1.7) * AcGeMatrix3d::translation({0.1, -0.2, 0.3});
    const struct {
        AcGePoint3d point;
        const AcGeMatrix3d& toPage;
        bool cut;
    } cases[] = {
        {{kHalfWord, -kHalfWord, 0}, AcGeMatrix3d::kIdentity, false},
        {{3 * kHalfWord, -3 * kHalfWord, 0}, AcGeMatrix3d::kIdentity, false},
        {{-0.0, 0.0, 0}, AcGeMatrix3d::kIdentity, false},
        {{kGuardReach, -kGuardReach, 0}, AcGeMatrix3d::kIdentity, false},
        {{kGuardReach + 1e-9, 0, 0}, AcGeMatrix3d::kIdentity, true},
        {{0, -kGuardReach - 1e-9, 0}, AcGeMatrix3d::kIdentity, true},
        {{123.456789, -987.654321, 55.5}, turned, false},
    };
    for (const auto& each : cases) {
        GeometricPath path;
        path.addLine({0.25, 0.5, 0}, each.point);
        std::vector<folium::PathWord> words;
        // The result tells whether the path was cut at the guard box. A point exactly at
        // kGuardReach is still inside.
        EXPECT_EQ(EmitPathData(path, words, each.toPage, {}), each.cut)
            << each.point.x << ' ' << each.point.y;
        if (each.cut)
            continue;
        const AcGePoint2d onPage = (each.toPage * each.point).xy();
        // A move and a line of three words each, so words 4 and 5 are the end point.
        ASSERT_EQ(words.size(), 6u);
        EXPECT_EQ(words[4], folium::floatToFixed(onPage.x)) << each.point.x;
        EXPECT_EQ(words[5], folium::floatToFixed(onPage.y)) << each.point.y;
    }
}

TEST(NormalizePath, JoinsLoosePiecesWhicheverWayTheyRun) {
    GeometricPath path;
    path.addLine({0, 0, 0}, {4, 0, 0});
    path.addLine({5, 4, 0}, {5, 1, 0});
    // Runs clockwise from (5, 1) to (4, 0), so it has to be reversed to carry on from the first
    // line, as do the line before it and the polyline after it. Its 90 degrees make two curves
    // that meet at (4.70711, 0.292892). The lone move and the repeated point disappear.
    path.addArc({{4, 1, 0}, -AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1, 0, kHalfPi});
    path.moveTo({7, 7, 0});
    path.addPolyline(Points{{0, 0, 0}, {0, 0, 0}, {5, 4, 0}});
    NormalizePath(path);
    EXPECT_EQ(written(path), "0 0 m 4 0 l 4.70711 0.292892 c 5 1 c 5 4 l 0 0 l ");
}

TEST(HatchEdges, ALoopIsOneSubpathDespiteGaps) {
    AcGeNurbCurve2d quadratic;
    quadratic.degree = 2;
    // Starts 0.5 above the end of the line before. The gap is bridged by a line to (14, 0.5), as a
    // move there would split the loop.
    quadratic.controlPoints = {{4, 0.5}, {2, 4}, {0, 0}};
    GeometricPath path;
    const AcGeMatrix3d shift = AcGeMatrix3d::translation({10, 0, 0});
    AppendHatchEdge(path, AcGeLineSeg2d({0, 0}, {4, 0}), shift, 0.1);
    AppendHatchEdge(path, quadratic, shift, 0.1);
    path.close();
    // After the close, an edge starts a new subpath instead of being linked to the last one.
    AppendHatchEdge(path, AcGeLineSeg2d({1, 1}, {2, 1}), shift, 0.1);
    EXPECT_EQ(written(path), "10 0 m 14 0 l 14 0.5 l 10 0 c h 11 1 m 12 1 l ");
}

TEST(GuardBox, AStrokeKeepsItsSlopeAndItsDashes) {
    GeometricPath path;
    // The first line has a slope of one half, so it is cut at (-24000, -12000). Limiting x and y
    // separately would give (-24000, -24000) and another slope. The next line is wholly outside
    // and leaves only a move.
    path.addPolyline(Points{{-1e6, -5e5, 0}, {1e6, 5e5, 0}, {1e6, 10, 0}, {0, 10, 0}});
    EXPECT_EQ(written(path), "-24000 -12000 m 24000 12000 l 24000 10 m 0 10 l ");

    // 76,003 points lie before the box, which is 3 more than whole periods.
    path.reset();
    // Leaving out 7600 periods of 10 puts the start at -100003 + 76000 = -24003, where the pattern
    // is in the same phase.
    path.addLine({-100003, 0, 0}, {100, 0, 0});
    EXPECT_EQ(written(path, {.dashPeriod = 10}), "-24003 0 m -24000 0 l 100 0 l ");
}

TEST(GuardBox, AFillKeepsItsInside) {
    GeometricPath path;
    // For a fill the parts outside are pulled onto the edge of the box, since a move in their
    // place would split the area. The repeated points enclose nothing and do not alter it.
    path.addPolyline(Points{{0, 0, 0}, {1e6, 0, 0}, {1e6, 1e6, 0}});
    EXPECT_EQ(written(path, {.filled = true}),
              "0 0 m 24000 0 l 24000 0 l 24000 24000 l 24000 24000 l 24000 24000 l 24000 24000 l 0 0 l ");
}

TEST(GuardBox, AHugeCircleStaysACurveWhereItShows) {
    GeometricPath path;
    // The circle passes through the origin, and one segment of 60 degrees would be over 1e9 long.
    // The limit on the text's size keeps the number of pieces small.
    path.addArc({{-1e9, 0, 0}, AcGeVector3d::kZAxis, 1e9});
    EXPECT_THAT(written(path), testing::AllOf(testing::StartsWith("0 0 m "), testing::EndsWith(" c "),
                                              testing::SizeIs(testing::Lt(400u))));
}

TEST(ClipInfiniteLine, FindsThePageFromFarOffIt) {
    const AcDbExtents2d page({0, 0}, {100, 50});
    const AcGeMatrix3d toPage = AcGeMatrix3d::scaling(2);
    const auto line =
        ClipInfiniteLine(InfiniteLine::ConstructionLine, {900, 5, 3}, {901, 5, 3}, toPage, page);
    // The result is in model coordinates: the page's width of 100 is 50 at a scale of 2, and z
    // stays 3.
    EXPECT_THAT(line->startPoint(), IsPoint(0, 5, 3));
    EXPECT_THAT(line->endPoint(), IsPoint(50, 5, 3));
    EXPECT_FALSE(ClipInfiniteLine(InfiniteLine::Ray, {900, 5, 3}, {901, 5, 3}, toPage, page));
    // Seen from above, this ray is a single point on the page, which gives a line of no length and
    // not an empty result.
    EXPECT_EQ(ClipInfiniteLine(InfiniteLine::Ray, {5, 5, 0}, {5, 5, 1}, toPage, page)->length(), 0);
}

} // namespace
} // namespace sheetwright::test
