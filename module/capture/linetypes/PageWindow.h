// Tells which dashes lie wholly off the page, so that they need not be made.
#pragma once

#include "runtime/cad/geometry/AcDbExtents.h"

namespace sheetwright {

class PdfGiWorldGeometry;

class PageWindow {
public:
    explicit PageWindow(PdfGiWorldGeometry& geometry);

    /// Whether anything within `reach` of the point, both in model units, may show.
    bool mayShow(const AcGePoint3d& point, double reach) const;

private:
    PdfGiWorldGeometry& geometry_;
    bool inBlock_;
    AcDbExtents2d box_;
};

} // namespace sheetwright
