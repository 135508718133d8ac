/*
 * Writes the converter's path into the registry, changes it, and checks that a failed read is
 * tried again while a successful one stays in force.
 */
#include "module/platform/OutsidePaths.h"

#include "runtime/system/Registry.h"
#include "runtime/system/RegistryKeys.h"

#include <gtest/gtest.h>

namespace sheetwright::test {

TEST(ConverterFolder, IsKeptOnlyOnceItHasBeenRead) {
    constexpr auto kMachine = RegistryRoot::LocalMachine;
    // The key is there, its value is not.
    registry().setText(kMachine, kConverterAppPathKey, u"", u"Converter.exe");
    EXPECT_EQ(GetConverterInstallPath(), std::nullopt);

    registry().setText(kMachine, kConverterAppPathKey, u"Path", u"C:\\Converter\\\\");
    // One trailing backslash is taken off, the other stays.
    EXPECT_EQ(GetConverterInstallPath(), u"C:\\Converter\\");
    registry().setText(kMachine, kConverterAppPathKey, u"Path", u"D:\\Elsewhere");
    // The suffix is appended as it stands, hence the doubled backslash.
    EXPECT_EQ(InConverterFolder(u"\\x64"), u"C:\\Converter\\\\x64");
}

} // namespace sheetwright::test
