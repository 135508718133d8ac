/*
 * Registers two runtime classes and checks their links, casts and extensions.
 */
#include "runtime/cad/rx/AcRxRegistry.h"

#include <gtest/gtest.h>

namespace sheetwright::test {

TEST(AcRxClass, AModulesClassesJoinTheHierarchyInAnyOrderAndInheritExtensions) {
    // The child comes before its parent, which it knows by name only; the links are made by the
    // build call.
    AcRxClass* child = newAcRxClass(u"TestChild", u"TestParent");
    AcRxClass* parent = newAcRxClass(u"TestParent", u"AcRxDictionary");
    acrxBuildClassHierarchy();
    EXPECT_EQ(AcRxDictionary::cast(acrxSysRegistry().at(u"ClassDictionary"))->at(u"TestChild"), child);
    EXPECT_TRUE(child->isDerivedFrom(AcRxDictionary::desc()));
    EXPECT_FALSE(parent->isDerivedFrom(child));
    EXPECT_EQ(child->create(), nullptr);

    // Static, because the class keeps this address after the test ends.
    static AcRxDictionary extension;
    parent->addX(AcRxDictionary::desc(), &extension);
    EXPECT_EQ(child->queryX(AcRxDictionary::desc()), &extension);
    // Extensions pass down to derived classes, not up.
    EXPECT_EQ(extension.queryX(AcRxDictionary::desc()), nullptr);
}

} // namespace sheetwright::test
