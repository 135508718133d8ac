/*
 * Checks that aborting a transaction brings a database back exactly, by comparing its whole
 * contents as text before and after. A fixed seed picks random changes to entities, tables,
 * dictionaries and plot settings, made in transactions nested up to three deep. The other tests
 * cover what an abort does to an object that is still open and to the current layout.
 */
#include "runtime/cad/database/AcDbIdMapping.h"
#include "runtime/cad/database/AcTransactionManager.h"
#include "runtime/cad/database/layouts/AcDbPlotSettingsValidator.h"
#include "runtime/cad/database/objects/AcDbDictionary.h"
#include "runtime/cad/database/objects/AcDbXrecord.h"
#include "runtime/cad/database/tables/AcDbTextStyleTableRecord.h"
#include "runtime/cad/database/tables/AcDbViewTableRecord.h"
#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "tests/runtime/cad/database/DatabaseContents.h"
#include "tests/runtime/cad/database/DatabaseFixture.h"

#include <functional>
#include <random>

namespace sheetwright::test {
namespace {

class Transaction : public DatabaseFixture {
protected:
    // The changes need entities to pick from and a reference to work on from the start, so these
    // are made before any transaction.
    Transaction() {
        for (int i = 0; i < 4; ++i)
            addLine(model, {0, 0, 0}, {10.0 + i, 5, 0});
        addLine(block(u"part"), {0, 0, 0}, {1, 1, 0});
        reference = &addReference(model, block(u"part"));
    }

    // Numbers run from 1 to 200. Names are made from the same range, so they repeat often enough
    // for changes to meet records that an earlier one made or renamed.
    int number() { return static_cast<int>(random() % 200) + 1; }
    std::u16string name() { return fromUtf8(std::to_string(number())); }
    // The object is taken from the id itself, and the ids of a block include erased entities, so a
    // change may fall on one of them or bring it back.
    AcDbEntity& anyEntity() {
        return *AcDbEntity::cast(model.entityIds()[random() % model.entityIds().size()].stub()->object);
    }

    void changeSomething() {
        // The whole list is built at each call but only one entry runs. Adding or moving an entry
        // changes which changes the seed leads to.
        const std::function<void()> changes[] = {
            [&] {
                addLine(model, {0, 0, 0}, {1.0 * number(), 1, 0});
            },
            [&] {
                addLine(block(u"part"), {0, 0, 0}, {1.0 * number(), 1, 0});
            },
            [&] { anyEntity().erase(number() % 2 == 0); },
            [&] { anyEntity().setLayer(layer(name()).objectId()); },
            [&] { anyEntity().setColorIndex(number()); },
            [&] {
                anyEntity().transformBy(AcGeMatrix3d::translation({1.0 * number(), 0, 0}));
            },
            [&] {
                anyEntity().setXData({{AcDb::kDxfRegAppName, name()}});
            },
            [&] { anyEntity().createExtensionDictionary(); },
            [&] { anyEntity().swapIdWith(anyEntity().objectId()); },
            [&] { reference->appendAttribute(std::make_unique<AcDbLine>()); },
            [&] { layer(u"0").setIsFrozen(number() % 2 == 0); },
            [&] { layer(name()).setName(name()); },
            [&] { database.setPdsize(number()); },
            [&] { database.updateExt(); },
            [&] { objectOf<AcDbViewportTableRecord>(database.activeViewId())->setHeight(number()); },
            [&] { AcDbPlotSettingsValidator().setPlotType(modelLayout, AcDbLayout::PlotType(number() % 5)); },
            [&] { AcDbPlotSettingsValidator().setPlotCentered(modelLayout, number() % 2 == 0); },
            [&] {
                AcDbPlotSettingsValidator().setCustomPrintScale(modelLayout, {1, 1.0 * number()});
            },
            [&] { view(name()).setHeight(number()); },
            [&] {
                AcDbTextStyleTable::of(database).getOrAdd<AcDbTextStyleTableRecord>(name()).setTextSize(
                    number());
            },
            [&] { namedObjects().setAt(name(), std::make_unique<AcDbXrecord>()); },
            [&] { namedObjects().remove(name()); },
            [&] {
                AcDbIdMapping mapping;
                database.deepCloneObjects({anyEntity().objectId(), reference->objectId()}, model.objectId(),
                                          mapping);
            },
        };
        changes[random() % std::size(changes)]();
    }

    void changeAndAbort(int depth) {
        // The text is taken before the transaction starts. Taken after it, a change made by the
        // start itself would go unseen.
        const std::string before = contentsOf(database);
        ScopedTransaction transaction(database);
        for (int i = 0; i < 30; ++i) {
            changeSomething();
            // Turns 5, 17 and 29 go one level deeper, so a round runs 1 + 3 + 9 transactions of 30
            // changes each. An inner abort must leave the changes of the outer ones alone.
            if (depth < 3 && i % 12 == 5)
                changeAndAbort(depth + 1);
        }
        // Without this check the test would pass if the changes had no effect or the text did not
        // show them.
        ASSERT_NE(contentsOf(database), before);
        transaction.abort();
        ASSERT_EQ(contentsOf(database), before);
    }

    AcDbViewTableRecord& view(std::u16string_view name) {
        return AcDbViewTable::of(database).getOrAdd<AcDbViewTableRecord>(name);
    }

    AcDbDictionary& namedObjects() { return *objectOf<AcDbDictionary>(database.namedObjectsDictionaryId()); }

    AcDbBlockReference* reference;
    std::mt19937 random{7};
};

} // namespace

TEST_F(Transaction, AnAbortUndoesAnyMixOfChangesThreeDeep) {
    // A failed assertion leaves only the function it stands in, so the loop has to ask for
    // failures itself. The change after each round stays, which gives the next round another
    // starting point.
    for (int round = 0; round < 10 && !HasFailure(); ++round) {
        changeAndAbort(1);
        changeSomething();
    }
    EXPECT_EQ(database.numOpenObjects(), 0u);
}

TEST_F(Transaction, WhatWasAddedNoLongerOpensButOutlivesItsOpener) {
    ScopedTransaction transaction(database);
    const AcDbObjectId id = addLine(model, {}, {1, 1, 0}).objectId();
    // The line is held open for writing across the abort that takes back its creation. The id must
    // stop opening, even when erased objects are asked for, but the object has to live until its
    // opener closes it.
    const AcDbOpened opened = acdbOpenAcDbObject<AcDbLine>(id, AcDb::kForWrite);
    transaction.abort();

    EXPECT_EQ(acdbOpenAcDbObject(id, AcDb::kForRead, true).status, Acad::ePermanentlyErased);
    EXPECT_EQ(opened.object->close(), Acad::eOk);
    EXPECT_EQ(database.transactionManager().abortTransaction(), Acad::eNoActiveTransactions);
}

TEST_F(Transaction, TheCurrentLayoutSurvivesAnAbort) {
    const AcDbObjectId sheetId = addLayout(block(u"*Paper_Space0")).objectId();
    {
        // The scope ends without a commit, which aborts the transaction. The choice of layout is
        // not taken back with it.
        const ScopedTransaction transaction(database);
        database.setCurrentLayoutId(sheetId);
    }
    // Going to the model and back to paper shows that the database also remembers this sheet as
    // the one to return to.
    database.setTilemode(true);
    database.setTilemode(false);
    EXPECT_EQ(database.currentLayoutId(), sheetId);
}

} // namespace sheetwright::test
