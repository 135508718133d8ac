/*
 * Registers a library made of a plain function and checks that it is found by its name alone,
 * whatever the folder or case, and counts as loaded only while a Library holds it.
 */
#include "runtime/system/process/Library.h"

#include <gtest/gtest.h>

namespace sheetwright::test {
namespace {

int answer() {
    return 42;
}

} // namespace

TEST(Library, ABuiltInLibraryIsFoundByNameUntilItIsTakenAway) {
    const ScopedBuiltInLibrary builtIn(u"Sample.DLL", LibraryExports{{"answer", &answer}});
    EXPECT_FALSE(Library::findLoaded(u"Sample.DLL"));
    {
        const Library library = Library::load(uR"(C:\anywhere\..\sample.dll)");
        ASSERT_TRUE(library.find<int()>("answer"));
        EXPECT_EQ(library.find<int()>("answer")(), 42);
        EXPECT_FALSE(library.find<int()>("question"));
        EXPECT_TRUE(Library::findLoaded(u"Sample.DLL"));
    }
    EXPECT_FALSE(Library::findLoaded(u"Sample.DLL"));

    // With no exports given, the same name can no longer be loaded.
    const ScopedBuiltInLibrary takenAway(u"Sample.DLL", std::nullopt);
    EXPECT_FALSE(Library::load(u"/anywhere/Sample.DLL"));
}

} // namespace sheetwright::test
