// The two chains of transforms: from model coordinates to page points, and from model to world coordinates.
// The context's scale, tolerance and view direction are kept in step with them.
#pragma once

#include "runtime/cad/geometry/AcGeMatrix3d.h"

#include <vector>

namespace sheetwright {

class PdfGiContext;

class TransformStack {
public:
    explicit TransformStack(PdfGiContext& context) : context_(context) {}

    /// The page transform, after the viewport transform, after all that were pushed.
    const AcGeMatrix3d& modelToPage() const { return modelToPage_; }
    const AcGeMatrix3d& modelToWorld() const { return modelToWorld_; }

    void setPageTransform(const AcGeMatrix3d& transform);
    void setViewportTransform(const AcGeMatrix3d& transform);

    void push(const AcGeMatrix3d& transform);

    /// Harmless without a push.
    void pop();

private:
    struct Saved {
        AcGeMatrix3d modelToPage;
        AcGeMatrix3d modelToWorld;
        AcGeVector3d modelViewDir;
        double scale;
    };

    void setModelToPage(const AcGeMatrix3d& transform);

    PdfGiContext& context_;
    AcGeMatrix3d pageTransform_;
    AcGeMatrix3d viewportTransform_;
    AcGeMatrix3d modelToPage_;
    AcGeMatrix3d modelToWorld_;
    std::vector<Saved> saved_;
};

} // namespace sheetwright
