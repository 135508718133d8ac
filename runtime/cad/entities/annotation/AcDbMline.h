// A multiline: parallel lines along one path, and the style that says how they look.
#pragma once

#include "runtime/cad/entities/PlanarEntity.h"

namespace sheetwright {

class AcDbMlineStyle : public AcDbObject {
    RX_DECLARE_CLASS(AcDbMlineStyle);

public:
    struct Element {
        AcCmColor color;
        AcDbObjectId linetypeId;
    };

    struct Cap {
        bool hasLine = false;
        bool hasInnerArcs = false;
        bool hasOuterArc = false;
    };

    struct Definition {
        std::vector<Element> elements;
        std::optional<AcCmEntityColor> fillColor;
        bool showsMiters = false;
        Cap startCap;
        Cap endCap;
    };

    AcDbMlineStyle() = default;
    explicit AcDbMlineStyle(Definition definition) : definition_(std::move(definition)) {}

    const Definition& definition() const { return definition_; }

private:
    Definition definition_;
};

class AcDbMline : public PlanarEntity {
    RX_DECLARE_CLASS(AcDbMline);

public:
    /// One element from one vertex to the next.
    struct Run {
        double alongMiter = 0;     ///< From the vertex to where the element starts.
        std::vector<double> turns; ///< Distances from there at which it starts and stops showing, by turns.
    };

    struct Vertex {
        AcGePoint3d position;
        AcGeVector3d miter;
        std::vector<Run> runs; ///< One for each element.

        AcGePoint3d startOf(std::size_t element) const { return position + miter * runs[element].alongMiter; }
    };

    struct Path {
        std::vector<Vertex> vertices;
        bool isClosed = false;
        bool hasStartCap = true;
        bool hasEndCap = true;
    };

    AcDbMline() = default;
    explicit AcDbMline(Path path);

    void setStyle(AcDbObjectId styleId) { change(styleId_, styleId); }

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;

private:
    class Painter;

    Path path_;
    AcDbObjectId styleId_;
};

} // namespace sheetwright
