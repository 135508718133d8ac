// The old POLYLINE, which stands for four kinds of entity and is followed by a record for each vertex.
#pragma once

#include "runtime/cad/dxf/RecordReaders.h"
#include "runtime/cad/entities/curves/AcDb2dPolyline.h"

#include <array>

namespace sheetwright::dxf {

class PolylineReader {
public:
    /// The record must outlive the reader.
    explicit PolylineReader(const Record& polyline);

    void addVertex(const Record& record);
    EntityPtr finish() const;

private:
    struct Vertex {
        AcGePoint3d position;
        double bulge = 0;
        AcDbPolyline::Widths widths;
        int flags = 0;
    };

    struct Face {
        std::array<int, 4>
            vertexNumbers{}; ///< From 1; negative where the edge from there is hidden; 0 for none.
        std::optional<AcCmEntityColor> color;
    };

    bool isSmoothed() const;
    std::vector<AcGePoint3d> shownPoints() const;
    EntityPtr planarPolyline() const;
    EntityPtr polygonMesh() const;
    EntityPtr polyfaceMesh() const;

    const Record& polyline_;
    int flags_;
    AcDbPolyline::Widths defaultWidths_;
    std::vector<Vertex> vertices_;
    std::vector<Face> faces_;
};

} // namespace sheetwright::dxf
