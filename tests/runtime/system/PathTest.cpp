/*
 * Pins down how paths with either separator are combined, split and turned into native file names,
 * with Windows, Unix, share and web roots side by side.
 */
#include "runtime/system/files/Path.h"

#include "runtime/system/Text.h"

#include <gtest/gtest.h>

namespace sheetwright::test {

TEST(Path, CombinesPathsOfEitherKind) {
    // A result takes the separator of its root. Surplus ".." stops at a root, as D:\x\..\..\a.dwg
    // gives D:\a.dwg, but stays at the front of a path without one.
    const struct {
        std::u16string_view folder, path, combined;
    } cases[] = {
        {u"/plans", uR"(..\fonts\a.shx)", u"/fonts/a.shx"},
        {uR"(C:\plans\)", u"./sub/a.dwg", uR"(C:\plans\sub\a.dwg)"},
        {uR"(C:\plans)", uR"(\a.dwg)", uR"(C:\a.dwg)"},
        {u"/plans", uR"(D:\x\..\..\a.dwg)", uR"(D:\a.dwg)"},
        {uR"(\\server\share\x)", u"../../a", uR"(\\server\share\a)"},
        {u"https://example.org/x", u"../../a.html", u"https://example.org/a.html"},
        {u"", u"../a/./b/", u"../a/b/"},
    };
    for (const auto& [folder, path, combined] : cases)
        EXPECT_EQ(toUtf8(PathCombineW(folder, path)), toUtf8(combined));
}

TEST(Path, SplitsAtEitherSeparatorAndKeepsTheRoot) {
    EXPECT_EQ(PathFindFileNameW(uR"(a/b\c.d)"), u"c.d");
    EXPECT_EQ(PathFindExtensionW(u"a.b/c"), u"");
    EXPECT_EQ(PathRemoveFileSpecW(uR"(C:\a)"), uR"(C:\)");
    EXPECT_EQ(PathRemoveFileSpecW(u"/a"), u"/");
    EXPECT_EQ(PathRemoveFileSpecW(u"a"), u"");
    EXPECT_TRUE(PathIsURLW(u"mailto:a@example.org"));
    EXPECT_FALSE(PathIsURLW(uR"(C:\a)"));
}

TEST(Path, AnyFileNameSurvivesTheWideForm) {
    // A native name is just bytes and need not be valid UTF-8, so even a stray or cut-off sequence
    // must come back unchanged.
    for (const std::string name :
         {"plan \xF0\x9F\x92\xA9.dxf", "back\\slash.dxf", "caf\xE9.dxf", "cut\xE2\x82"})
        EXPECT_EQ(NativePath(PathFindFileNameW(widePath("/plans/" + name))).str(), name);
}

TEST(Path, TextCannotDisguiseASeparator) {
    // Lone surrogates whose low bytes are 2E and 2F, the codes of '.' and '/'. They must not turn
    // into those characters.
    const std::u16string disguised{0xDC2E, 0xDC2E, 0xDC2F};
    EXPECT_EQ(NativePath(disguised).str().find_first_of("./"), std::string::npos);
}

} // namespace sheetwright::test
