/*
 * Checks how warnings are gathered: equal texts merge into one line in order of first appearance,
 * and takeWarnings hands them over and empties the list.
 */
#include "runtime/system/Diagnostics.h"

#include <gmock/gmock.h>

namespace sheetwright::test {

TEST(Diagnostics, OneLinePerCauseWithItsCount) {
    warn("solid not drawn");
    warnOnce("font missing");
    // One warning before and two here make three, while a repeated warnOnce adds nothing.
    warn("solid not drawn", 2);
    warnOnce("font missing");
    EXPECT_THAT(takeWarnings(), testing::ElementsAre("solid not drawn (3 times)", "font missing"));
    EXPECT_THAT(takeWarnings(), testing::IsEmpty());
}

TEST(Diagnostics, CountEachThingOnceHoweverOftenItIsWarnedOf) {
    const int solid = 0;
    const int mesh = 0;
    // Three pages repeat the same warnings, yet the solid counts once and the mesh faces 4 and 7
    // twice. The mesh and the call about nothing then bring the first line to three.
    for (int page = 0; page < 3; ++page) {
        const WarningsAbout aboutSolid(&solid);
        warn("solid not drawn");
        const WarningsAbout inNoDatabase(nullptr); // stays about the solid
        warn("solid not drawn");
        const WarningsAbout aboutMesh(&mesh);
        for (const std::size_t face : {4, 7})
            warnOfPart("damaged mesh face not drawn", face);
    }
    warnAbout(&mesh, "solid not drawn");
    warn("solid not drawn"); // about nothing in particular, so it counts
    EXPECT_THAT(takeWarnings(),
                testing::ElementsAre("solid not drawn (3 times)", "damaged mesh face not drawn (2 times)"));
    warnAbout(&solid, "solid not drawn");
    EXPECT_THAT(takeWarnings(), testing::ElementsAre("solid not drawn")) << "forgotten with the warnings";
}

} // namespace sheetwright::test
