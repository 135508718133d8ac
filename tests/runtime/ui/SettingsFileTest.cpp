/*
 * Loads and changes a settings file in a scratch folder and checks the options, the error messages
 * and the text that is left. Changes come as a list of "name=value" texts, which is applied as a
 * whole or not at all.
 */
#include "runtime/ui/options/SettingsFile.h"

#include "runtime/system/files/Files.h"
#include "tests/support/Files.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace sheetwright::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Changes = std::vector<std::string>;

TEST(SettingsFile, WhatIsWrongComesWithItsLine) {
    const ScratchFolder folder;
    for (const std::string line : {"view = ", "view = 1", "colour = true", "standard = 'pdfx'", "layer = 'A'",
                                   "layer = [1]", "[view]"}) {
        const ui::SettingsFile file(widePath(folder.write("settings.toml", "quiet = true\n" + line + "\n")));
        EXPECT_THAT([&] { file.load(); }, ThrowsMessage<FileError>(HasSubstr("settings.toml:2: "))) << line;
    }
}

TEST(SettingsFile, OnlyAMissingFileGivesTheDefaults) {
    const ScratchFolder folder;
    EXPECT_FALSE(ui::SettingsFile(widePath(folder / "settings.toml")).load().quiet);
    // A folder of that name is not a missing file, so it must be reported and not taken for the
    // defaults.
    std::filesystem::create_directory(folder / "settings.toml");
    EXPECT_THAT([&] { ui::SettingsFile(widePath(folder / "settings.toml")).load(); },
                ThrowsMessage<FileError>(HasSubstr("settings.toml: is a folder")));
}

TEST(SettingsFile, AChangeKeepsTheOtherLines) {
    const ScratchFolder folder;
    // The list spans several lines and the last line has no line break, so a change cannot simply
    // work line by line.
    const std::string path =
        folder.write("settings.toml", "# mine\nlayer = [\n  'A',\n]\nview = true\nquiet = true");
    const ui::SettingsFile file(widePath(path));

    // The layers are split at the comma, with the quotes kept as part of the name, and the command
    // at its spaces. An empty value leaves view false although the file had set it.
    file.change(Changes{"layer=B, \"C\"", "view=", "review-command=send --to me {}"});

    EXPECT_THAT(contentOf(path), testing::StartsWith("# mine\n"));
    const ui::Options options = file.load();
    EXPECT_THAT(options.layers, ElementsAre("B", "\"C\""));
    EXPECT_THAT(options.reviewCommand, ElementsAre("send", "--to", "me", "{}"));
    EXPECT_FALSE(options.view);
    EXPECT_TRUE(options.quiet);
}

TEST(SettingsFile, OneWrongChangeSavesNone) {
    const ScratchFolder folder;
    const ui::SettingsFile file(widePath(folder / "settings.toml"));
    // Each wrong change follows a valid one. The folder must stay empty, so the valid one may not
    // be written before all are checked.
    for (const std::string wrong :
         {"view", "view=maybe", "colour=red", "method=fast", "layer=[", "deny=print"})
        EXPECT_THROW(file.change(Changes{"quiet=true", wrong}), ui::UsageError) << wrong;
    EXPECT_THAT(folder.list(), testing::IsEmpty());
}

} // namespace sheetwright::test
