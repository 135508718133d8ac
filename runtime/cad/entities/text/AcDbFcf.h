// A feature control frame: the row or rows of boxes that state a geometric tolerance.
#pragma once

#include "runtime/cad/entities/text/AssembledEntity.h"
#include "runtime/cad/geometry/AcGeMatrix3d.h"

#include <string>

namespace sheetwright {

class AcDbFcf : public AssembledEntity {
    RX_DECLARE_CLASS(AcDbFcf);

public:
    /// What the frame takes from its dimension style.
    struct Look {
        AcDbObjectId textStyleId;
        double textHeight = 1;
        double gap = 0.5; ///< between a text and its box
        AcCmEntityColor lineColor{AcCmEntityColor::kByBlock};
        AcCmEntityColor textColor{AcCmEntityColor::kByBlock};
    };

    AcDbFcf() = default;

    /// A line feed ends a row of the text, and %%v a box. The placement takes the origin to the middle of
    /// the first row's left edge.
    AcDbFcf(std::u16string text, const AcGeMatrix3d& placement, const Look& look)
        : text_(std::move(text)), placement_(placement), look_(look) {}

    AcGeVector3d normal() const { return placement_.xAxis().crossProduct(placement_.yAxis()).normal(); }

    AcDbEntityList explode() const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    ResbufChain dxfGroups() const override;

private:
    /// Adds a box whose left edge has its middle at `start`, and gives its width.
    double addBox(AcDbEntityList& pieces, std::u16string_view contents, const AcGePoint2d& start,
                  bool isFirst) const;
    void addLine(AcDbEntityList& pieces, const AcGePoint2d& from, const AcGePoint2d& to) const;

    std::u16string text_;
    AcGeMatrix3d placement_;
    Look look_;
};

} // namespace sheetwright
