// Draws one curve in the linetype and with the thickness in force.
//
// The pattern is centred on an open curve and stretched to close on a closed one; a curve too short for it is
// solid. Plain dashes are left to the viewer, through the dash array and its phase. What that cannot express
// is drawn as solid geometry: drawn-out end dashes, end dots, shapes and texts, thickness edges, and every
// dash of a curve that the view foreshortens.
#pragma once

#include "runtime/cad/entities/strokes/DashLayout.h"
#include "runtime/cad/geometry/curves/AcGeCurve3d.h"

namespace sheetwright {

class GeometricPath;
class PdfGiSubEntityTraits;
class PdfGiWorldGeometry;

class DashWalk {
public:
    DashWalk(PdfGiWorldGeometry& geometry, const AcGeCurve3d& curve);

    void draw();

private:
    /// How a kind of curve lies in the view.
    struct Aspect {
        std::optional<AcGeVector3d> normal; ///< for shapes and texts
        bool seenFaceOn = true;             ///< or at least near enough for the viewer to dash it
        bool keepsItsLength = true;         ///< on the view plane
    };

    Aspect aspect() const;
    bool isMeasuredOnPaper() const;
    /// Whether a dash array puts the dashes where they belong.
    bool viewerCanDash(const DashPattern& pattern) const;
    /// What the dashes are measured on.
    const AcGeCurve3d& walked() const { return projection_ ? *projection_ : curve_; }
    DashLayout centered(const DashPattern& pattern, double length) const;

    void drawSolid(const AcGeCurve3d& curve);
    void drawTooShort(const DashPattern& pattern);
    void drawDashesBySplitting(const DashLayout& layout);
    void drawDotEndedLine(const DashLayout& layout);
    void drawWithDashArray(const AcGeCurve3d& curve, const DashLayout& layout);
    void drawEndPieces(const DashLayout& layout);
    void drawDashEdges(const AcGeCurve3d& curve, const DashLayout& layout);
    void drawUnderDashArray(const AcGeCurve3d& curve, const DashPattern& pattern, double phase);

    bool isDottedEllipse() const;
    DashPattern withCloseDots(const DashPattern& pattern) const;
    void addTopCopy(const AcGeCurve3d& curve);

    PdfGiWorldGeometry& geometry_;
    PdfGiSubEntityTraits& traits_;
    GeometricPath& path_;
    const AcGeCurve3d& curve_;
    std::optional<AcGeVector3d> extrusion_;
    Aspect aspect_;
    AcGeCurve3d::Ptr projection_;
};

/// Whether curves are dashed at present. A fill never is: it needs its outline whole.
bool DrawsDashed(const PdfGiWorldGeometry& geometry);

} // namespace sheetwright
