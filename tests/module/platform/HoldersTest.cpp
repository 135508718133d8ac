/*
 * Checks that holders of different types share one opening of an object, and that the last release
 * closes it, or deletes it if it is new and owned.
 */
#include "module/platform/holders/AcDbSymbolTablePtr.h"
#include "module/platform/holders/AcSharedPtr.h"
#include "runtime/cad/database/objects/AcDbDictionary.h"
#include "tests/runtime/cad/database/DatabaseFixture.h"

namespace sheetwright::test {

using Holders = DatabaseFixture;

TEST_F(Holders, ShareOneOpeningWhateverTheirTypes) {
    AcDbLine& line = addLine(model, {}, {});
    AcSmartPtr<AcDbEntity> reader(line.objectId());
    EXPECT_FALSE(line.isWriteEnabled());
    {
        // Opens for writing while the reader still has the object open, which raises the shared
        // opening for all holders.
        const AcSmartPtr<AcDbLine> writer(line.objectId(), AcDb::kForWrite);
        const AcSmartPtr<AcDbLine> borrower(reader.object());
        const AcSmartPtr<AcDbDictionary> wrong(line.objectId());
        EXPECT_EQ(wrong.status(), Acad::eNotThatKindOfClass);
        EXPECT_FALSE(wrong);
        // The temporary adds a use and gives it back, so the count stays at reader, writer and
        // borrower. The holder of the wrong type is not counted.
        reader = AcSmartPtr(reader);
        EXPECT_EQ(line.sharedUses(), 3u);
    }
    // The writer is gone, but write access lasts as long as the opening does.
    EXPECT_TRUE(reader->isWriteEnabled());
    reader.reset();
    EXPECT_EQ(database.numOpenObjects(), 0u);
}

TEST_F(Holders, AFailedOpenDropsWhatWasHeld) {
    AcDbLine& erased = addLine(model, {}, {});
    erased.erase();
    AcSmartPtr<AcDbLine> holder;
    EXPECT_EQ(holder.status(), Acad::eNullObjectPointer);
    EXPECT_EQ(holder.open(addLine(model, {}, {}).objectId()), Acad::eOk);
    // The holder lets go of its line even though the new open fails, so no object is left open.
    EXPECT_EQ(holder.open(erased.objectId()), Acad::eWasErased);
    EXPECT_EQ(database.numOpenObjects(), 0u);
    EXPECT_TRUE(AcSmartPtr<AcDbLine>(erased.objectId(), AcDb::kForRead, true));

    const AcDbSymbolTablePtr<AcDbLayerTable> layers(&database);
    EXPECT_TRUE(AcDbSymbolTableRecordPtr<AcDbLayerTableRecord>(layers.object(), u"0"));
    EXPECT_EQ(AcDbSymbolTableRecordPtr<AcDbLayerTableRecord>(layers.object(), u"none").status(),
              Acad::eNullObjectId);
    EXPECT_EQ(CountedIterator<AcDbLayerTableIterator>(*layers)->getRecordId(), database.layerZero());
}

TEST_F(Holders, DeleteANewObjectAtTheLastReleaseButNeverABorrowedOne) {
    struct Watched : AcDbLine {
        explicit Watched(int& count) : deletions(count) {}
        ~Watched() override { ++deletions; }
        int& deletions;
    };
    // Declared before local, whose destructor still counts up when the test ends.
    int deletions = 0;
    Watched local(deletions);
    // This object is on the stack, so the holder must not delete it.
    AcSmartPtr<AcDbEntity>(&local).reset();

    AcSmartPtr<AcDbLine> owner(std::make_unique<Watched>(deletions));
    AcSmartPtr<AcDbEntity> borrower(owner.object());
    owner.reset();
    EXPECT_EQ(deletions, 0);
    // The last holder deletes the object, although it only borrowed it and has another type than
    // the owner.
    borrower.reset();
    EXPECT_EQ(deletions, 1);
}

} // namespace sheetwright::test
