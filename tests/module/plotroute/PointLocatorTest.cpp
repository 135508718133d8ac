/*
 * Runs the grid and hash point locators through the same insert, find and remove steps, then tests
 * how the grid handles many records at one position. Results are compared by address, so a locator
 * must hand back the inserted record itself, not a copy. The record lists are complete before the
 * first insert, because a growing vector would move the records.
 */
#include "module/plotroute/joining/CGridPointLocator.h"
#include "module/plotroute/joining/CHashPointLocator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sheetwright::test {
namespace {

TEST(PointLocators, FindEachRecordUntilItIsRemoved) {
    // On the middle lines, between them and outside the box.
    std::vector<PointRecord> records;
    for (int x = -2; x <= 10; ++x)
        for (int y = -2; y <= 10; ++y)
            records.push_back({1.0 * x, 1.0 * y});

    CGridPointLocator grid({0, 0, 8, 8});
    CHashPointLocator hash;
    for (CPointLocator* locator : std::initializer_list<CPointLocator*>{&grid, &hash}) {
        for (PointRecord& record : records)
            locator->insert(record);
        // The stored record at (4, 4) must survive this call, since removal goes by identity and
        // not by coordinates.
        locator->remove(PointRecord{4, 4}); // equal to one, but not stored
        locator->remove(records.back());

        for (PointRecord& record : records)
            EXPECT_EQ(locator->find(record), &record == &records.back() ? nullptr : &record);
        EXPECT_EQ(locator->find({4, 4.000001}), nullptr);
        locator->clear();
        EXPECT_EQ(locator->find({4, 4}), nullptr);
    }
}

TEST(PointLocators, TheGridGivesAnyNumberOfRecordsAtOnePositionInOrder) {
    std::vector<PointRecord> records(50, {3, 3});
    // The next double above 3, which must not be mixed up with the fifty records at exactly 3.
    PointRecord neighbour{3, std::nextafter(3.0, 4.0)};
    CGridPointLocator grid({0, 0, 8, 8});
    for (PointRecord& record : records)
        grid.insert(record);
    grid.insert(neighbour);

    EXPECT_EQ(grid.find({3, 3}), &records[0]);
    // findNext continues from the preceding find, so these calls depend on their order.
    for (std::size_t i = 1; i < records.size(); ++i)
        EXPECT_EQ(grid.findNext({3, 3}), &records[i]);
    EXPECT_EQ(grid.findNext({3, 3}), nullptr);
    EXPECT_EQ(grid.find(neighbour), &neighbour);
}

} // namespace
} // namespace sheetwright::test
