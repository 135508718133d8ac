/*
 * Writes registry values and reads them back as other kinds, then deletes a tree of keys.
 */
#include "module/platform/CRegistry.h"

#include <gtest/gtest.h>

namespace sheetwright::test {

constexpr auto kRoot = RegistryRoot::CurrentUser;

TEST(CRegistry, ReadsAValueOnlyAsAKindThatHoldsIt) {
    const CRegistry key(kRoot, u"Test\\Values");
    key.setBinaryW(u"Flag", true);
    key.setDwordA("Number", 1);
    // The byte E9 is é in the ANSI code page, so the wide read below returns the same text.
    key.setStringA("Text", "caf\xE9");
    key.setIntStringA("Digits", -12);

    // Neither the key's path nor the value's name depends on case.
    EXPECT_EQ(CRegistry(kRoot, u"TEST\\values").getBinaryW(u"flag"), true);
    EXPECT_EQ(key.getBinaryW(u"Number"), std::nullopt);
    EXPECT_EQ(key.getStringW(u"Text"), u"café");
    EXPECT_EQ(key.getIntStringA("Digits"), -12);
    EXPECT_EQ(key.getFlagStringA("Digits"), false);
    EXPECT_EQ(key.getStringW(u""), std::nullopt);
}

TEST(CRegistry, DeletesAKeyWithAllBelowItAndNoNeighbour) {
    const CRegistry deep(kRoot, u"Tree\\Job\\Deep\\Deeper");
    // Its name begins with that of the deleted key, so deleting by a bare prefix would take it
    // too.
    const CRegistry neighbour(kRoot, u"Tree\\Job 2");
    deep.setBinaryW(u"", true);
    neighbour.setBinaryW(u"", true);

    EXPECT_FALSE(CRegistry(kRoot, u"Tree\\Job").hasNoSubkeys());
    // An empty path means the root itself and must be refused.
    EXPECT_FALSE(CRegistry(kRoot, u"").deleteKeyTree());
    EXPECT_TRUE(CRegistry(kRoot, u"Tree\\Job").deleteKeyTree());
    EXPECT_EQ(deep.getBinaryW(u""), std::nullopt);
    EXPECT_EQ(neighbour.getBinaryW(u""), true);
}

} // namespace sheetwright::test
