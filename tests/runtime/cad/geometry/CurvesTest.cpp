/*
 * Holds the curve classes to one set of promises about length, points, splitting and projection,
 * then checks what is special to arcs, lines and splines. The shared tests run once per sample and
 * reach it through the base interface, mostly at fractions of its parameter interval. Expected
 * values come from chords sampled along the same curve or from figures that can be worked out by
 * hand.
 */
#include "runtime/cad/geometry/curves/AcGeCircArc3d.h"
#include "runtime/cad/geometry/curves/AcGeCompositeCurve3d.h"
#include "runtime/cad/geometry/curves/AcGeCubicSplineCurve3d.h"
#include "runtime/cad/geometry/curves/AcGeCurve2d.h"
#include "runtime/cad/geometry/curves/AcGeEllipArc3d.h"
#include "runtime/cad/geometry/curves/AcGeLine3d.h"
#include "runtime/cad/geometry/curves/AcGeLineSeg3d.h"
#include "runtime/cad/geometry/curves/AcGeNurbCurve3d.h"
#include "runtime/cad/geometry/curves/AcGePolyline3d.h"
#include "tests/runtime/cad/geometry/Near.h"

namespace sheetwright::test {
namespace {

using testing::ElementsAre;
using Points = std::vector<AcGePoint3d>;

// Must stay above kSamples: both are built at start-up, in the order in which they stand here, and
// the samples read these points.
const Points kZigzag{{0, 0, 0}, {2, 5, 1}, {6, -1, 0}, {7, 4, 3}, {12, 0, 0}, {15, 6, 1}, {20, 0, 0}};

// Two quarter circles of radius 5, from (5, 0) over (0, 5) to (-5, 0). The weight of a corner
// point is the cosine of half the quarter turn, sqrt(0.5); with other weights the curve would
// leave the circle. Five points of degree 2 need 5 + 2 + 1 = 8 knots.
AcGeNurbCurve3d rationalHalfCircle() {
    const double corner = std::sqrt(0.5);
    return {2,
            {0, 0, 0, 1, 1, 2, 2, 2},
            {{5, 0, 0}, {5, 5, 0}, {0, 5, 0}, {-5, 5, 0}, {-5, 0, 0}},
            {1, corner, 1, corner, 1}};
}

// The arc starts where the segment ends, at (4, 1, 0), so the composite has no gap. It takes over
// the copies in the list.
AcGeCompositeCurve3d lineAndBulge() {
    std::vector<AcGeCurve3d::Ptr> curves;
    curves.push_back(AcGeLineSeg3d({0, 0, 0}, {4, 1, 0}).copy());
    curves.push_back(AcGeCircArc3d::fromBulge({4, 1, 0}, {9, 0, 0}, -0.7, AcGeVector3d::kZAxis).copy());
    return AcGeCompositeCurve3d(std::move(curves));
}

// The test framework copies its parameters, so the copies share one curve. The name becomes part
// of the test's name and has to be unique and free of spaces and punctuation.
struct Sample {
    const char* name;
    std::shared_ptr<const AcGeCurve3d> curve;
};

const Sample kSamples[] = {
    {"Segment", AcGeLineSeg3d({1, 2, 3}, {-4, 6, 8}).copy()},
    {"Arc", AcGeCircArc3d({1, 2, 3}, {1, 1, 1}, {1, -1, 0}, 4, 5, 3).copy()},
    {"Ellipse", AcGeEllipArc3d({1, 2, 0}, {1, 1, 0}, {-1, 1, 0}, 10, 1, -1, 4).copy()},
    {"Polyline", AcGePolyline3d(kZigzag).copy()},
    {"Composite", lineAndBulge().copy()},
    {"Unclamped", AcGeNurbCurve3d(3, {0, 1, 2, 3, 3.5, 5, 5, 7, 8, 9, 10}, kZigzag).copy()},
    {"Quintic", AcGeNurbCurve3d(5, {}, kZigzag).copy()},
    {"Rational", rationalHalfCircle().copy()},
    {"Cubic", AcGeCubicSplineCurve3d(AcGeNurbCurve3d::throughFitPoints(kZigzag)).copy()},
};

class EveryCurve : public testing::TestWithParam<Sample> {
protected:
    // Refers into the sample, which the parameter keeps alive for as long as the test runs.
    const AcGeCurve3d& curve = *GetParam().curve;

    double paramAt(double fraction) const { return curve.getInterval().at(fraction); }
};

INSTANTIATE_TEST_SUITE_P(, EveryCurve, testing::ValuesIn(kSamples),
                         [](const auto& info) { return info.param.name; });

TEST_P(EveryCurve, MeasuresWhatItsChordsMeasure) {
    EXPECT_NEAR(curve.length(), AcGePolyline3d(curve.getSamplePoints(1e-5)).length(), 1e-4);
    // Lengths before the start and beyond the end have to survive the round trip too, so -1 must
    // not be clamped to 0.
    for (const double length : {-1.0, 0.0, 0.7, 5.3, curve.length(), curve.length() + 2})
        EXPECT_NEAR(curve.lengthTo(curve.paramAtLength(length)), length, 1e-7);
    // With false the walk goes backwards: it starts at the parameter for 0.9 and stops 2 units
    // earlier.
    EXPECT_NEAR(curve.length(curve.paramAtLength(paramAt(0.9), 2, false), paramAt(0.9)), 2, 1e-7);
}

TEST_P(EveryCurve, KnowsItsPoints) {
    const AcGePolyline3d chords(curve.getSamplePoints(0.01));
    AcDbExtents box = curve.extents();
    EXPECT_NEAR(box.size().length(), chords.extents().size().length(), 0.04);
    // Makes room for rounding, as the points below must lie in the box without growing it.
    box.growBy(1e-9);
    // The fractions run from 0.013 to 0.975 and miss both ends, which leaves room for the small
    // step forward below.
    for (double fraction = 0.013; fraction < 1; fraction += 0.037) {
        const double param = paramAt(fraction);
        const AcGePoint3d point = curve.evalPoint(param);
        EXPECT_NEAR(curve.paramOf(point), param, 1e-9);
        EXPECT_TRUE(curve.isOn(point));
        // The point is moved along the very direction of the projection, so it has to come back to
        // where it was.
        EXPECT_THAT(curve.projClosestPointTo(point + AcGeVector3d(0, 1, 7), {0, 1, 7}),
                    IsCloserThan(1e-8, point));
        EXPECT_THAT(chords.closestPointTo(point), IsCloserThan(0.01, point));
        // A difference quotient over a step of 1e-7 carries the error of the step and magnified
        // rounding, hence the wide tolerance.
        EXPECT_THAT((curve.evalPoint(param + 1e-7) - point) / 1e-7,
                    IsCloserThan(1e-3, curve.firstDerivative(param)));
        AcDbExtents grown = box;
        grown.addPoint(point);
        EXPECT_EQ(grown, box);
    }
}

TEST_P(EveryCurve, SplitsAndReverses) {
    const auto [before, after] = curve.getSplitCurves(paramAt(0.6));
    EXPECT_THAT(before->endPoint(), IsCloserThan(1e-9, curve.evalPoint(paramAt(0.6))));
    EXPECT_THAT(after->startPoint(), IsCloserThan(1e-9, before->endPoint()));
    EXPECT_NEAR(before->length() + after->length(), curve.length(), 1e-6);
    // A split at the end leaves nothing to divide, and the result is empty.
    EXPECT_FALSE(curve.getSplitCurves(paramAt(1)).before);

    after->reverseParam();
    // After the reversal, 1 unit from the start of the second part is 1 unit before the end of the
    // whole curve.
    EXPECT_THAT(after->evalPoint(after->paramAtLength(1)),
                IsCloserThan(1e-6, curve.evalPoint(curve.paramAtLength(curve.length() - 1))));
}

TEST_P(EveryCurve, ProjectsOntoAnyPlane) {
    for (const AcGeVector3d normal : {AcGeVector3d(1, 2, 3), AcGeVector3d(1, -1, 0)}) {
        // With the first normal the plane misses the origin, so a projection that ignores the
        // plane's offset fails.
        const AcGePlane plane({0, 0, 1}, normal);
        const AcGeCurve3d::Ptr image = curve.orthoProject(plane);
        EXPECT_TRUE(image->isPlanar());
        EXPECT_THAT(image->endPoint(), IsCloserThan(1e-9, plane.closestPointTo(curve.endPoint())));
        EXPECT_NEAR(image->length(),
                    AcGePolyline3d(curve.getSamplePoints(1e-5)).orthoProject(plane)->length(), 1e-3);
    }
}

TEST(Arc, RunsFromStartToEnd) {
    // The points are start, a point on the way, and end. Going from (5, 0) to (0, 5) by way of
    // (-5, 0) takes three quarter turns clockwise, yet the sweep is positive, 1.5 pi. Points on
    // one line have no circle and give an empty result.
    const auto major = AcGeCircArc3d::through({5, 0, 0}, {-5, 0, 0}, {0, 5, 0});
    EXPECT_THAT(major->center(), IsPoint(0, 0));
    EXPECT_THAT(major->endPoint(), IsPoint(0, 5));
    EXPECT_NEAR(major->sweep(), 1.5 * kPi, 1e-12);
    EXPECT_FALSE(AcGeCircArc3d::through({0, 0, 0}, {1, 1, 1}, {3, 3, 3}));

    // A bulge of -1 is a half circle run clockwise: from (0, 0) up to (0, 2) it passes to the
    // left, through (-1, 1).
    const auto clockwise = AcGeCircArc2d::fromBulge({0, 0}, {0, 2}, -1).inSpace();
    EXPECT_THAT(clockwise->evalPoint(clockwise->getInterval().at(0.5)), IsPoint(-1, 1));
    EXPECT_THAT(clockwise->endPoint(), IsPoint(0, 2));
}

TEST(Line, MeetsLinesAndArcs) {
    const AcGeLine3d line(AcGePoint3d(9, 3, 0), AcGeVector3d(-1, 0, 0));
    EXPECT_THAT(*line.intersectWith({AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)}), IsPoint(3, 3));
    // Seen from above these lines cross, but they lie 1 apart in z and don't meet.
    EXPECT_FALSE(line.intersectWith({AcGePoint3d(0, 0, 1), AcGePoint3d(1, 1, 1)}));

    // Half axes of 10 and 5: at y = 3, x is 10 * sqrt(1 - 0.36) = 8 on either side. Ending the arc
    // at a quarter turn drops the point at -8.
    ConicArc arc{{}, {10, 0, 0}, {0, 5, 0}};
    EXPECT_THAT(line.intersectWith(arc), ElementsAre(IsPoint(8, 3), IsPoint(-8, 3)));
    arc.end = kHalfPi;
    EXPECT_THAT(line.intersectWith(arc), ElementsAre(IsPoint(8, 3)));
    EXPECT_THAT(AcGeLine3d({8, 3, 4}, AcGeVector3d::kZAxis).intersectWith(arc), ElementsAre(IsPoint(8, 3)));
}

TEST(Spline, BecomesCubicExactlyOrClosely) {
    for (const int degree : {1, 2, 3}) {
        const AcGeNurbCurve3d spline(degree, {}, kZigzag);
        const AcGeCubicSplineCurve3d cubic(spline);
        // Seven points of degree d make 7 - d spans, and each becomes one cubic segment without
        // loss.
        EXPECT_EQ(cubic.segments().size(), kZigzag.size() - degree);
        EXPECT_THAT(cubic.evalPoint(1.3), IsCloserThan(1e-12, spline.evalPoint(1.3)));
    }
    // A polynomial can't follow a circle exactly, so here the segments only come close, and their
    // number is bounded.
    const AcGeCubicSplineCurve3d circle(rationalHalfCircle());
    EXPECT_LE(circle.segments().size(), 32u);
    for (const AcGePoint3d& point : circle.getSamplePoints(1e-3))
        EXPECT_NEAR(point.asVector().length(), 5, 1e-4);
}

TEST(Spline, PassesThroughFitPointsAndClosesSmoothly) {
    // Only the direction of the given start tangent shows in the result: (0, 3, 0) yields the unit
    // Y axis.
    const auto open = AcGeNurbCurve3d::throughFitPoints(kZigzag, {0, 3, 0});
    for (const AcGePoint3d& point : kZigzag)
        EXPECT_TRUE(open.isOn(point));
    EXPECT_THAT(open.tangentAt(0), IsCloserThan(1e-9, AcGeVector3d::kYAxis));

    for (const AcGeNurbCurve3d& loop : {AcGeNurbCurve3d::throughFitPoints(kZigzag, {}, {}, true),
                                        AcGeNurbCurve3d(3, {0, 1, 3, 4, 5, 7, 8, 9}, kZigzag, {}, true)}) {
        // In the second loop the knots are one more than the points, 8 for 7, and bound its 7
        // spans.
        const AcGeInterval params = loop.getInterval();
        EXPECT_TRUE(loop.isClosed());
        EXPECT_THAT(loop.tangentAt(params.upperBound()),
                    IsCloserThan(1e-9, loop.tangentAt(params.lowerBound())));
    }
}

TEST(Spline, BrokenDataGivesACurveWithoutPoints) {
    const Points three{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    // In turn: degree too low, degree too high, 3 knots where 3 + 2 + 1 = 6 are needed, knots that
    // go back, knots that span nothing, a negative weight, and fit points that coincide. Such a
    // curve can still be asked for its length, points and extents, and answers with nothing.
    for (const AcGeNurbCurve3d& broken : {
             AcGeNurbCurve3d(0, {}, three),
             AcGeNurbCurve3d(1000, {}, three),
             AcGeNurbCurve3d(2, {0, 0, 1}, three),
             AcGeNurbCurve3d(2, {0, 0, 1, 0, 1, 1}, three),
             AcGeNurbCurve3d(2, {1, 1, 1, 1, 1, 1}, three),
             AcGeNurbCurve3d(2, {}, three, {1, -1, 1}),
             AcGeNurbCurve3d::throughFitPoints(Points(3)),
         }) {
        EXPECT_FALSE(broken.isValid());
        EXPECT_EQ(broken.length(), 0);
        EXPECT_TRUE(broken.getSamplePoints(1).empty());
        EXPECT_FALSE(broken.extents().isValid());
    }
}

} // namespace
} // namespace sheetwright::test
