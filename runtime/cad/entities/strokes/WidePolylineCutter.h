// Cuts a polyline with width into the pieces that make up its outline: one for each segment, or for each
// dash of its linetype.
#pragma once

#include "runtime/cad/entities/strokes/DashLayout.h"
#include "runtime/cad/entities/strokes/LinetypeElements.h"
#include "runtime/cad/entities/strokes/WideSegments.h"

namespace sheetwright {

class WidePieceReceiver {
public:
    virtual void drawWidePiece(WideEdge start, WideEdge end) = 0;
    /// `normal` is the polyline's, which an arc that turns clockwise has negated.
    virtual void drawWideArc(AcGeCircArc3d arc, Taper widths, const AcGeVector3d& normal) = 0;
    /// For a segment without width, and for a dot, which is a line across the width.
    virtual void drawThin(const AcGeCurve3d& curve) = 0;
    virtual void drawElements(const AcGeCurve3d& curve, const DashLayout& layout,
                              const ElementPlacement& placement) = 0;

    /// Whether anything within `reach` of the point may show.
    virtual bool mayShow(const AcGePoint3d& point, double reach) const = 0;

protected:
    ~WidePieceReceiver() = default;
};

class WidePolylineCutter {
public:
    /// Takes the segments from `first` to before `bound`.
    WidePolylineCutter(const AcDbPolyline& polyline, std::size_t first, std::size_t bound,
                       WidePieceReceiver& receiver);

    /// What a pattern has to cover.
    double length() const { return PolylineOuterLength(segments_); }

    /// A plot style's pattern is meant to show even on a polyline that is a little too short for it.
    void cut(const std::optional<DashPattern>& pattern, bool isOfPlotStyle);

private:
    /// Where a segment lies in a layout of dashes.
    struct Stretch {
        const DashLayout& layout;
        double from;
        double length;
    };

    void drawJoined();
    void drawDashedThroughout(const DashPattern& pattern, bool isOfPlotStyle);
    void drawDashedBySegment(DashPattern pattern, bool isOfPlotStyle);
    void drawDashes(const WideSegment& segment, const Stretch& stretch, bool dotsAtEnds);
    void drawPiece(const WideSegment& segment, double from, double to);
    void drawElements(const WideSegment& segment, const DashLayout& layout);

    const AcDbPolyline& polyline_;
    const std::vector<WideSegment> segments_;
    const bool isRing_;
    WidePieceReceiver& receiver_;
};

} // namespace sheetwright
