// A database with its model layout, and short ways to put things into it.
#pragma once

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"
#include "runtime/cad/entities/blocks/AcDbBlockReference.h"
#include "runtime/cad/entities/curves/AcDbLine.h"

#include <gtest/gtest.h>

namespace sheetwright::test {

// Gives each test a new database whose model space already has a layout, and helpers that put an
// object in and return a reference to the stored one, which the database owns. The members are
// initialised in the order they are declared: the helpers behind model and modelLayout use
// database, and modelLayout needs the id of model, so this order must stay. Blocks and layers are
// fetched or created by name, so asking again gives the same record, whereas each call for a line,
// reference or layout adds another.
class DatabaseFixture : public testing::Test {
protected:
    AcDbLayout& addLayout(const AcDbBlockTableRecord& space) {
        auto layout = std::make_unique<AcDbLayout>();
        layout->setBlockTableRecordId(space.objectId());
        return *objectOf<AcDbLayout>(database.addLayout(std::move(layout)));
    }

    AcDbBlockTableRecord& block(std::u16string_view name) {
        return AcDbBlockTable::of(database).getOrAdd<AcDbBlockTableRecord>(name);
    }

    AcDbLayerTableRecord& layer(std::u16string_view name) {
        return AcDbLayerTable::of(database).getOrAdd<AcDbLayerTableRecord>(name);
    }

    static AcDbLine& addLine(AcDbBlockTableRecord& owner, AcGePoint3d from, AcGePoint3d to,
                             std::uint64_t handle = 0) {
        return *objectOf<AcDbLine>(
            owner.appendAcDbEntity(std::make_unique<AcDbLine>(from, to), AcDbHandle(handle)));
    }

    static AcDbBlockReference& addReference(AcDbBlockTableRecord& owner, const AcDbBlockTableRecord& shown) {
        auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d(), shown.objectId());
        return *objectOf<AcDbBlockReference>(owner.appendAcDbEntity(std::move(reference)));
    }

    AcDbDatabase database;
    AcDbBlockTableRecord& model = block(u"*model_space");
    AcDbLayout& modelLayout = addLayout(model);
};

} // namespace sheetwright::test
