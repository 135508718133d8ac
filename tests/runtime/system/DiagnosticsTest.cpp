#include "runtime/system/Diagnostics.h"

#include <gmock/gmock.h>

namespace sheetwright::test {

TEST(Diagnostics, OneLinePerCauseWithItsCount) {
    warn("solid not drawn");
    warnOnce("font missing");
    warn("solid not drawn", 2);
    warnOnce("font missing");
    EXPECT_THAT(takeWarnings(), testing::ElementsAre("solid not drawn (3 times)", "font missing"));
    EXPECT_THAT(takeWarnings(), testing::IsEmpty());
}

} // namespace sheetwright::test
