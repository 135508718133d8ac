/*
 * Pins localTime to SOURCE_DATE_EPOCH in UTC; with EAST-5 applied it would read 03:13:20 the next
 * day.
 */
#include "runtime/system/Clock.h"

#include "tests/support/Environment.h"

#include <gtest/gtest.h>

namespace sheetwright::test {

TEST(Clock, StandsStillInUtcAtTheSourceDate) {
    const ScopedEnvironment zone("TZ", "EAST-5");
    const ScopedEnvironment epoch("SOURCE_DATE_EPOCH", "1700000000");
    EXPECT_EQ(localTime(), (CalendarTime{2023, 11, 14, 22, 13, 20, 0}));
}

} // namespace sheetwright::test
