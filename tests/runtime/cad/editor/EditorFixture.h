// A running host that opens drawings built for a test.
#pragma once

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/editor/AcApDocument.h"
#include "runtime/cad/editor/Host.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/files/Path.h"
#include "tests/support/Drawing.h"
#include "tests/support/Files.h"

#include <gmock/gmock.h>

namespace sheetwright::test {

class EditorFixture : public testing::Test {
protected:
    // Takes the warnings a test left unread, so that the next test meets only its own.
    ~EditorFixture() override { takeWarnings(); }

    // The name is fixed: tests compare it and let xrefs point back to it, and a second call
    // overwrites the first file.
    AcDbDatabase& open(const Drawing& drawing) { return openFile(folder.write("plan.dxf", drawing.dxf())); }

    static AcDbDatabase& openFile(const std::string& path) {
        return *acDocManagerPtr()->openDocument(widePath(path)).database();
    }

    // Looks in the current drawing, so open one first; the name must exist, since the result is
    // dereferenced unchecked.
    static AcDbLayout& layout(std::u16string_view name) {
        return *objectOf<AcDbLayout>(acdbHostApplicationServices()->layoutManager().findLayoutNamed(name));
    }

    static const AcDbObjectIdArray& entitiesOf(const AcDbLayout& layout) {
        return objectOf<AcDbBlockTableRecord>(layout.getBlockTableRecordId())->entityIds();
    }

    // Declared before host so that it outlives it, as members are destroyed in reverse order.
    ScratchFolder folder;
    Host host;
};

} // namespace sheetwright::test
