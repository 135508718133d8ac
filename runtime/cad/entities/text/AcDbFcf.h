// A feature control frame: the row or rows of boxes that state a geometric tolerance.
#pragma once

#include "runtime/cad/entities/text/AssembledEntity.h"
#include "runtime/cad/geometry/AcGeMatrix3d.h"

#include <string>

namespace sheetwright {

class AcDbFcf : public AssembledEntity {
    RX_DECLARE_CLASS(AcDbFcf);

public:
    AcDbFcf() = default;

    /// A line feed ends a row of the text, and %%v a box. The placement takes the origin to the middle of
    /// the first row's left edge.
    AcDbFcf(std::u16string text, const AcGeMatrix3d& placement, AcDbObjectId dimStyleId)
        : text_(std::move(text)), placement_(placement), dimStyleId_(dimStyleId) {}

    AcGeVector3d normal() const { return placement_.xAxis().crossProduct(placement_.yAxis()).normal(); }

    AcDbEntityList explode() const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    ResbufChain dxfGroups() const override;

private:
    std::unique_ptr<AcDbEntity> outlineOf(const AcDbExtents2d& box) const;

    std::u16string text_;
    AcGeMatrix3d placement_;
    AcDbObjectId dimStyleId_;
};

} // namespace sheetwright
