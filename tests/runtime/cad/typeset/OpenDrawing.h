// A test drawing opened in the host, with the fonts that the real program would have.
#pragma once

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/editor/AcApDocument.h"
#include "runtime/cad/editor/Host.h"
#include "runtime/system/files/Path.h"
#include "tests/support/Drawing.h"
#include "tests/support/Files.h"

namespace sheetwright::test {

class OpenDrawing {
public:
    /// The drawing also gets the style "Sans", in a face.
    explicit OpenDrawing(Drawing drawing) {
        const std::string path = folder_.write("text.dxf", drawing.textStyle("Sans", "arial.ttf").dxf());
        database_ = acDocManagerPtr()->openDocument(widePath(path)).database();
    }

    /// By its place in model space.
    template <class T>
    T& entity(std::size_t index = 0) const {
        const auto* model = objectOf<AcDbBlockTableRecord>(database_->modelSpaceId());
        T* found = objectOf<T>(model->entityIds().at(index));
        return found ? *found : throw std::logic_error("no such entity");
    }

private:
    Host host_;
    ScratchFolder folder_;
    AcDbDatabase* database_ = nullptr;
};

inline Point pointOf(const AcGePoint3d& point) {
    return {point.x, point.y, point.z};
}

inline Box boxOf(const AcDbEntity& entity) {
    const AcDbExtents extents = entity.geomExtents().value();
    return {pointOf(extents.minPoint()), pointOf(extents.maxPoint())};
}

} // namespace sheetwright::test
