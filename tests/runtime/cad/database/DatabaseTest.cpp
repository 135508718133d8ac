/*
 * Checks the database through the fixture's helpers: how handles are given out, how blocks are
 * walked, drawn in order and measured, and how cloning, aborting and purging treat what entities
 * refer to. A test usually adds a few entities with telling coordinates or handles, makes one
 * change, and compares the answer with numbers that a wrong path would not give. The measuring
 * tests depend on the order of their calls, since a block keeps its bounds until it changes. The
 * two tests with thousands of entities cover work that is split into parts, whose result must
 * equal that of one plain loop.
 */
#include "runtime/cad/database/AcDbHyperlink.h"
#include "runtime/cad/database/AcDbIdMapping.h"
#include "runtime/cad/database/AcTransactionManager.h"
#include "runtime/cad/database/EntitiesOfKinds.h"
#include "runtime/cad/database/objects/AcDbSortentsTable.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "runtime/cad/entities/curves/AcDbXline.h"
#include "tests/runtime/cad/database/DatabaseFixture.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <tuple>

namespace sheetwright::test {

using Database = DatabaseFixture;
using testing::ElementsAre;

TEST_F(Database, HandlesMayComeEarlyTwiceOrNever) {
    // Asking with true reserves an id for a handle that has no object yet. The id is not valid
    // until an object arrives with that handle.
    const AcDbObjectId promised = database.getAcDbObjectId(AcDbHandle("2A"), true);
    EXPECT_FALSE(promised.isValid());
    // A line without a handle gets the next one above the highest known, and the reserved 2A
    // already counts, so it becomes 2B.
    const AcDbObjectId without = addLine(model, {}, {}).objectId();
    const AcDbObjectId first = addLine(model, {}, {}, 0x2A).objectId();
    // The handle is taken by now, so this line is stored under another one, by which it must be
    // found again. The line that came first keeps its id.
    const AcDbObjectId repeated = addLine(model, {}, {}, 0x2A).objectId();

    EXPECT_EQ(first, promised);
    EXPECT_EQ(without.handle().getIntoAsciiBuffer(), "2B");
    EXPECT_EQ(database.getAcDbObjectId(repeated.handle()), repeated);
    EXPECT_NE(repeated, first);
    // Text with anything but hexadecimal digits is no handle, even when it starts like a known
    // one.
    EXPECT_TRUE(database.getAcDbObjectId(AcDbHandle("2Ax")).isNull());
}

TEST_F(Database, AnIteratorSkipsErasedEntitiesAndSeesNewOnes) {
    addLine(model, {}, {}).erase();
    addLine(model, {}, {});
    int count = 0;
    // The block grows while it is walked. The visits numbered 1 to 99 each add a line, which makes
    // 100 with the one that was there, and the iterator must reach them all. The erased line would
    // make it 101 if it were not skipped.
    for (const auto entities = model.newIterator(); !entities->done(); entities->step())
        if (++count < 100)
            addLine(model, {}, {});
    EXPECT_EQ(count, 100);
}

TEST_F(Database, TheDrawOrderFollowsSortHandlesAndPutsNewEntitiesOnTop) {
    const AcDbObjectId a = addLine(model, {}, {}, 0x10).objectId();
    const AcDbObjectId b = addLine(model, {}, {}, 0x20).objectId();
    const AcDbObjectId c = addLine(model, {}, {}, 0x30).objectId();
    auto& table = *objectOf<AcDbSortentsTable>(database.addAcDbObject(std::make_unique<AcDbSortentsTable>()));
    // Only a has a sort handle of its own, and the others sort by their real handles. So a moves
    // from 0x10 to 0x25, between b at 0x20 and c at 0x30.
    table.attach(model.objectId(), {{a, AcDbHandle(0x25)}});
    EXPECT_THAT(table.getFullDrawOrder(), ElementsAre(b, a, c));

    objectOf(b)->erase();
    // The new line is not in the table and has the highest handle, so it comes last, on top. The
    // erased b drops out without the table being attached again.
    const AcDbObjectId d = addLine(model, {}, {}).objectId();
    EXPECT_THAT(table.getFullDrawOrder(), ElementsAre(a, c, d));
}

TEST_F(Database, ExtentsFollowNestedBlocksAndSurviveCyclesAndEndlessLines) {
    AcDbBlockTableRecord& inner = block(u"inner");
    addLine(inner, {0, 0, 0}, {10, 10, 0});
    // The block contains itself here, so measuring has to stop at a block that it is already
    // inside, or it would never end.
    addReference(inner, inner);
    addReference(block(u"outer"), inner);
    const AcDbBlockReference& reference = addReference(model, block(u"outer"));
    EXPECT_EQ(reference.getGeomExtents()->maxPoint().x, 10);

    // The change is two blocks below the reference in the model, so bounds kept for the outer
    // block must not outlive it.
    addLine(inner, {0, 0, 0}, {30, 10, 0});
    inner.appendAcDbEntity(std::make_unique<AcDbXline>());
    // An endless line has no box, and so neither has a reference that shows one. The extents of
    // the drawing below still count the finite part, which reaches 30.
    EXPECT_FALSE(reference.getGeomExtents());

    layer(u"frozen").setIsFrozen(true);
    // If the frozen layer were counted, the drawing would reach 999 instead of 30.
    addLine(model, {0, 0, 0}, {999, 10, 0}).setLayer(layer(u"frozen").objectId());
    database.updateExt();
    EXPECT_EQ(database.extmax().x, 30);
}

TEST_F(Database, LookingAtWhatAllEntitiesShowMeasuresTheBlockUntilItChanges) {
    layer(u"frozen").setIsFrozen(true);
    addLine(model, {0, 0, 0}, {10, 10, 0});
    const AcDbObjectId far = addLine(model, {0, 0, 0}, {999, 10, 0}).objectId();
    objectOf<AcDbEntity>(far)->setLayer(layer(u"frozen").objectId());
    EXPECT_FALSE(model.boundsAtHand());
    // Asking with an id does not measure the block as a whole, so no bounds are kept afterwards.
    // Asking without one, as below, does.
    model.shownExtents(far);
    EXPECT_FALSE(model.boundsAtHand());

    EXPECT_EQ(model.shownExtents().maxPoint().x, 10);
    ASSERT_TRUE(model.boundsAtHand());
    // The bounds kept for the block hold every entity, frozen ones too, and so reach 999, while
    // what is shown ends at 10. The two must not be mixed up.
    EXPECT_EQ(model.boundsAtHand()->maxPoint().x, 999);
    EXPECT_EQ(model.boundsAtHand(), model.extents());

    addLine(model, {0, 0, 0}, {20, 10, 0});
    EXPECT_FALSE(model.boundsAtHand());
    // A box that no box can hold leaves the block without bounds that hold every entity.
    addLine(model, {-1e308, 0, 0}, {1e308, 0, 0});
    // The two ends are 2e308 apart, more than a double can hold, which ends near 1.8e308. There
    // are still extents to give, but no bounds are kept that would claim to hold everything.
    EXPECT_TRUE(model.extents());
    EXPECT_FALSE(model.boundsAtHand());
}

TEST_F(Database, ThousandsOfEntitiesAreMeasuredAsIfOneAfterAnother) {
    // Runs of lines are measured beside the loop, between what the loop measures in its turn: a reference and
    // an endless line. Of equal zeros the first stays, whatever its sign, as it does one entity after
    // another. What is frozen, invisible or erased counts as it does then too.
    layer(u"frozen").setIsFrozen(true);
    // The first line has -0.0 for x and 0.0 for y, and the thousands that follow have the signs
    // the other way round. Both zeros compare as equal, so only the sign bit tells whether a later
    // part replaced the first value when the parts were joined.
    addLine(model, {-0.0, 0.0, 0}, {1, 1, 0});
    AcDbBlockTableRecord& part = block(u"part");
    addLine(part, {0, 0, 0}, {70, 0, 0});
    for (int index = 0; index < 6000; ++index) {
        addLine(model, {0.0, -0.0, 0}, {index % 10 + 1.0, 2, 0});
        if (index == 3000)
            addReference(model, part);
        if (index == 4000)
            addLine(model, {0, -5, 0}, {999, 0, 0}).setLayer(layer(u"frozen").objectId());
        if (index == 4500)
            addLine(model, {-777, 0, 0}, {0, 0, 0}).setVisibility(AcDb::kInvisible);
        if (index == 5000)
            model.appendAcDbEntity(std::make_unique<AcDbXline>());
        if (index == 5500)
            addLine(model, {0, 0, 0}, {5555, 0, 0}).erase();
    }
    // The 70 comes from the block reference, as the plain lines end at 10 at most. The frozen line
    // with 999 and -5 counts only in the bounds kept for the block, and the erased one with 5555
    // in neither.
    const AcDbExtents shown = model.shownExtents();
    EXPECT_TRUE(std::signbit(shown.minPoint().x));
    EXPECT_FALSE(std::signbit(shown.minPoint().y));
    EXPECT_EQ(shown.minPoint().y, 0);
    EXPECT_EQ(shown.maxPoint().x, 70);
    ASSERT_TRUE(model.boundsAtHand());
    EXPECT_TRUE(std::signbit(model.boundsAtHand()->minPoint().x));
    EXPECT_EQ(model.boundsAtHand()->minPoint().y, -5);
    EXPECT_EQ(model.boundsAtHand()->maxPoint().x, 999);
    EXPECT_TRUE(model.holdsEndlessEntity());
}

TEST_F(Database, TheEntitiesOfSomeKindsAreFoundInTheirOrderAmongThousands) {
    // Looked for in parts beside the caller, on both sides of where one part ends and the next begins.
    AcDbBlockTableRecord& part = block(u"part");
    // Each turn of the loop adds exactly one entity, so index is also its place in the block. The
    // erased reference at 8192 keeps its place in the list of ids, which is why the last match is
    // at 9999, but it is not a match itself.
    std::vector<std::size_t> expected;
    for (std::size_t index = 0; index < 10000; ++index) {
        if (index == 4095 || index == 4096 || index == 9999) {
            addReference(model, part);
            expected.push_back(index);
        } else if (index == 8191) {
            model.appendAcDbEntity(std::make_unique<AcDbRay>());
            expected.push_back(index);
        } else if (index == 8192) {
            addReference(model, part).erase();
        } else if (index == 5000) {
            model.appendAcDbEntity(std::make_unique<AcDbXline>());
        } else {
            addLine(model, {}, {});
        }
    }
    const std::array kinds = {AcDbBlockReference::desc(), AcDbRay::desc()};
    EXPECT_EQ(IndicesOfKinds(model.entityIds(), kinds), expected);
    // The first 4097 ids end with the one at index 4096, so the second part holds a single entity,
    // and that entity is a match.
    EXPECT_THAT(IndicesOfKinds(std::span(model.entityIds()).first(4097), kinds), ElementsAre(4095, 4096));
}

TEST_F(Database, PurgeLeavesTheLayersThatNothingUses) {
    // No reference shows the block named part, yet its line still counts as a use of the layer.
    addLine(block(u"part"), {}, {}).setLayer(layer(u"used").objectId());
    AcDbLine& erased = addLine(model, {}, {});
    erased.setLayer(layer(u"unused").objectId());
    erased.erase();
    AcDbObjectIdArray ids = AcDbLayerTable::of(database).recordIds();
    // The list goes in with every layer and comes back with those that may be removed. An erased
    // line does not hold its layer. The name in capitals finds the same layer, as names ignore
    // case.
    database.purge(ids);
    EXPECT_THAT(ids, ElementsAre(layer(u"UNUSED").objectId()));
}

TEST_F(Database, ADeepCloneKeepsOrderClipsAndOverridesAndTellsReactors) {
    // The reactor notes the id of the copy it is told about, which gives the test a way to the
    // copied viewport apart from the mapping.
    struct : AcDbObjectReactor {
        void copied(const AcDbObject&, const AcDbObject& copy) override { copyId = copy.objectId(); }
        AcDbObjectId copyId;
    } reactor;
    AcDbBlockTableRecord& sheet = block(u"*Paper_Space");
    addLayout(sheet);
    const AcDbObjectId clipId = addLine(sheet, {}, {}).objectId();
    auto& viewport = *objectOf<AcDbViewport>(sheet.appendAcDbEntity(std::make_unique<AcDbViewport>()));
    viewport.setNonRectClipEntityId(clipId);
    viewport.addReactor(&reactor);
    layer(u"walls").editOverrides(viewport.objectId()).color = AcCmEntityColor::fromIndex(3);

    AcDbIdMapping mapping;
    // The viewport is listed before its clip, although the clip comes first in the block. The
    // copies follow the order of this list, and the copied viewport must still refer to the clip
    // copied after it, not to the old one.
    database.deepCloneObjects({viewport.objectId(), clipId}, sheet.objectId(), mapping);

    EXPECT_THAT(sheet.entityIds(),
                ElementsAre(clipId, viewport.objectId(), reactor.copyId, mapping.translate(clipId)));
    EXPECT_EQ(objectOf<AcDbViewport>(reactor.copyId)->nonRectClipEntityId(), sheet.entityIds().back());
    // A reactor watches one object only, so the copy starts without it.
    EXPECT_TRUE(objectOf(reactor.copyId)->reactors().empty());
    // The colour set for the old viewport holds for the copied one too, while the layer's own
    // colour stays 7.
    EXPECT_EQ(layer(u"walls").color(reactor.copyId).colorIndex(), 3);
    EXPECT_EQ(layer(u"walls").color().colorIndex(), 7);
}

// A warning counts a copy as the entity of the drawing that it was made from.
TEST_F(Database, ACopyKnowsItsOriginalThroughCopiesOfCopiesAndExchangedIds) {
    const AcDbObjectId lineId = addLine(model, {}, {}).objectId();
    const AcDbObjectId otherId = addLine(model, {}, {}).objectId();
    AcDbIdMapping mapping;
    database.deepCloneObjects({lineId}, model.objectId(), mapping);
    const AcDbObjectId copyId = mapping.translate(lineId);
    // The copy is itself copied, and the second copy must name the line at the start of the chain,
    // not the copy between them.
    database.deepCloneObjects({copyId}, model.objectId(), mapping);
    const AcDbObjectId copyOfCopyId = mapping.translate(copyId);
    EXPECT_NE(copyOfCopyId, copyId);
    EXPECT_EQ(objectOf(lineId)->originalId(), lineId);
    EXPECT_EQ(objectOf(copyId)->originalId(), lineId);
    EXPECT_EQ(objectOf(copyOfCopyId)->originalId(), lineId);

    AcTransactionManager& transactions = database.transactionManager();
    transactions.startTransaction();
    // The two ids now lead to each other's objects. What an object stems from goes with the
    // object: the other line still names otherId, though it is now found under copyId, and the
    // copy still names lineId. The abort puts both back.
    objectOf(otherId)->swapIdWith(copyId);
    EXPECT_EQ(objectOf(copyId)->originalId(), otherId) << "the other line, now in the copy's place";
    EXPECT_EQ(objectOf(otherId)->originalId(), lineId);
    transactions.abortTransaction();
    EXPECT_EQ(objectOf(otherId)->originalId(), otherId);
    EXPECT_EQ(objectOf(copyId)->originalId(), lineId);
}

// The smallest properties share a byte.
TEST_F(Database, AnEntitysPropertiesStayApartAndAnAbortTakesBackEachChange) {
    AcDbLine& line = addLine(model, {}, {});
    const AcDbObjectId style = addLine(model, {}, {}).objectId(); // any object will do
    const auto properties = [&] {
        const AcDbPlotStyleName name = line.getPlotStyleNameId();
        return std::tuple(line.visibility(), name.type, name.id, line.lineWeight(),
                          line.transparency().alpha());
    };
    // Line weight 50 and alpha 128 are set once before the loop and expected in every comparison,
    // so a change of visibility or plot style that spills into them shows up at once.
    const auto wanted = [&](AcDb::Visibility visibility, AcDb::PlotStyleNameType type, AcDbObjectId id) {
        return std::tuple(visibility, type, id, AcDb::LineWeight{50}, std::uint8_t{128});
    };
    line.setLineWeight(AcDb::LineWeight{50});
    line.setTransparency(AcCmTransparency::fromAlpha(128));

    AcTransactionManager& transactions = database.transactionManager();
    for (const AcDb::PlotStyleNameType type : {AcDb::kPlotStyleNameById, AcDb::kPlotStyleNameIsDictDefault}) {
        line.setPlotStyleName(type, style);
        line.setVisibility(AcDb::kInvisible);
        EXPECT_EQ(properties(), wanted(AcDb::kInvisible, type, style));

        transactions.startTransaction();
        line.setVisibility(AcDb::kVisible);
        EXPECT_EQ(properties(), wanted(AcDb::kVisible, type, style));
        // A plot style taken from the block has no object to name, so the id must become null. The
        // abort then has to bring back the type and the id together, along with the visibility.
        line.setPlotStyleName(AcDb::kPlotStyleNameByBlock);
        EXPECT_EQ(properties(), wanted(AcDb::kVisible, AcDb::kPlotStyleNameByBlock, {}));
        transactions.abortTransaction();
        EXPECT_EQ(properties(), wanted(AcDb::kInvisible, type, style));
    }
}

TEST_F(Database, HyperlinksComeFromExtendedData) {
    AcDbLine& line = addLine(model, {}, {});
    const auto* links = AcDbEntityHyperlinkPE::cast(line.queryX(AcDbEntityHyperlinkPE::desc()));
    // An entity without extended data gives a null pointer, not an empty collection.
    EXPECT_EQ(links->getHyperlinkCollection(line, false, false), nullptr);

    // A group 1001 starts the data of one application, so the string under OTHER is no second
    // link. Within PE_URL the first string is the address, and the braces hold the description and
    // then the place inside the target, whose leading comma is kept.
    line.setXData({{1001, u"PE_URL"},
                   {1000, u"site.dwg"},
                   {1002, u"{"},
                   {1000, u"The site"},
                   {1000, u",Sheet 2"},
                   {1002, u"{"},
                   {1071, std::int64_t{1}},
                   {1002, u"}"},
                   {1002, u"}"},
                   {1001, u"OTHER"},
                   {1000, u"x"}});
    const auto found = links->getHyperlinkCollection(line, false, false);
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ(found->front().name, u"site.dwg");
    EXPECT_EQ(found->front().subLocation, u",Sheet 2");
}

TEST(AcDbDate, CountsItsFractionFromMidnight) {
    // The fraction times 86,400 seconds is just short of 79,115, which is 21:58:35. Cutting off
    // instead of rounding would give 34 seconds. Day 2451544 is the last of 1999.
    const AcDbCalendarTime time = AcDbDate(2451544.91568287).getTime();
    EXPECT_EQ(std::tie(time.year, time.month, time.day, time.hour, time.minute, time.second),
              std::tuple(1999, 12, 31, 21, 58, 35));
    // A number far beyond any calendar gives a fixed date in 1970 and not an overflow.
    EXPECT_EQ(AcDbDate(1e300).getTime().year, 1970);
}

} // namespace sheetwright::test
