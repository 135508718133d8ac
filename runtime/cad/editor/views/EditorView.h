// One face for the two kinds of viewport, the model's table record and a sheet's entity, so that the view
// commands are written once.
#pragma once

#include "runtime/cad/geometry/AcDbExtents.h"
#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "runtime/cad/rx/AcDbObjectId.h"

namespace sheetwright {

class AcDbViewTableRecord;
struct AcDbUcs;

class EditorView {
public:
    /// With a null id, as on an empty sheet, it looks at the world from above and ignores every change.
    explicit EditorView(AcDbObjectId viewportId) : id_(viewportId) {}
    static EditorView current();

    AcDbObjectId id() const { return id_; }

    /// What is seen, as a view that has no name yet.
    AcDbViewTableRecord get() const;
    void set(const AcDbViewTableRecord& view);

    AcGeMatrix3d displayToWorld() const;
    void setUcs(const AcDbUcs& ucs);

    /// Shows a window of display coordinates. A viewport on a sheet keeps its shape, and so may show more.
    void zoomTo(const AcDbExtents2d& window);

    /// Shows just a box of the world, keeping direction and twist. A camera with perspective stays where it
    /// is.
    void zoomTo(const AcDbExtents& box);

private:
    AcDbObjectId id_;
};

} // namespace sheetwright
