// An area filled with a pattern, a colour or a gradient, and the MPolygon, which also shows its outline.
#pragma once

#include "runtime/cad/entities/PlanarEntity.h"
#include "runtime/cad/entities/hatch/Gradient.h"
#include "runtime/cad/entities/hatch/Pattern.h"
#include "runtime/cad/geometry/curves/AcGeCurve2d.h"

namespace sheetwright {

class AcDbHatch : public PlanarEntity {
    RX_DECLARE_CLASS(AcDbHatch);

public:
    /// Which islands stay empty: every other one, the outermost ones with all in them, or none.
    enum HatchStyle : std::uint8_t { kNormal, kOuter, kIgnore };

    enum HatchLoopType {
        kDefault = 0,
        kExternal = 1,
        kPolyline = 2,
        kDerived = 4,
        kTextbox = 8,
        kOutermost = 16,
        kNotClosed = 32,
        kSelfIntersecting = 64,
        kTextIsland = 128,
        kDuplicate = 256,
    };

    /// A closed outline in the hatch's plane: vertices when its type has kPolyline, otherwise edges.
    struct Loop {
        int type = kDefault;
        std::vector<std::shared_ptr<const AcGeCurve2d>> edges;
        std::vector<AcGePoint2d> vertices;
        std::vector<double> bulges; ///< One for each vertex, or none.
    };

    struct Definition {
        double elevation = 0;
        HatchStyle style = kNormal;
        bool isSolid = true;
        std::vector<Loop> loops;
        std::vector<hatch::PatternLine> pattern;
        std::optional<hatch::Gradient> gradient;
        std::optional<AcCmEntityColor> backgroundColor; ///< Behind a pattern.
    };

    AcDbHatch() = default;
    explicit AcDbHatch(Definition definition) : definition_(std::move(definition)) {}

    const Definition& definition() const { return definition_; }
    double elevation() const { return definition_.elevation; }
    HatchStyle hatchStyle() const { return definition_.style; }
    bool isSolidFill() const { return definition_.isSolid; }
    bool isGradient() const { return definition_.gradient.has_value(); }
    std::size_t numLoops() const { return definition_.loops.size(); }
    int loopTypeAt(std::size_t index) const { return definition_.loops[index].type; }
    const Loop& getLoopAt(std::size_t index) const { return definition_.loops[index]; }

    /// From the coordinates of the loops to those of the hatch's block.
    AcGeMatrix3d loopsToWorld() const;
    /// The loops that bound the fill under the hatch's style, flattened.
    hatch::Region region(double deviation) const;

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;

private:
    void drawSolid(AcGiWorldDraw& draw, const hatch::Region& region) const;
    void drawGradient(AcGiWorldDraw& draw, const hatch::Region& region) const;
    void drawPattern(AcGiWorldDraw& draw, const hatch::Region& region) const;

    Definition definition_;
};

class AcDbMPolygon : public PlanarEntity {
    RX_DECLARE_CLASS(AcDbMPolygon);

public:
    AcDbMPolygon() = default;
    AcDbMPolygon(AcDbHatch::Definition fill, const AcGeVector3d& normal, AcCmEntityColor fillColor);

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override { return fill_.geomExtents(); }

private:
    AcDbHatch fill_;
};

} // namespace sheetwright
