/*
 * Holds docs/options.md against what the program itself reports. Option names are gathered into
 * sets from three sources: the tables of the page, the help of each command and the list that the
 * settings command prints. The sets must be equal, so an option that is missing on either side
 * fails the test, while order and repetition do not matter.
 */
#include "tests/support/Convert.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>
#include <sstream>

namespace sheetwright::test {
namespace {

using OptionNames = std::set<std::string>;

/// What the first group of `pattern` catches on each line of `text` that it matches.
OptionNames namesOnLines(const std::string& text, const std::regex& pattern) {
    OptionNames names;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (std::smatch found; std::regex_search(line, found, pattern))
            names.insert(found[1]);
    return names;
}

/// The long options that a command's help lists, but for those that every command has.
OptionNames optionsInHelp(const std::string& command) {
    const Outcome help = runSheetwright({command, "--help"});
    EXPECT_EQ(help.status, 0) << help;
    // Exactly two spaces, an optional short form and then the long name: "  -o,--output" gives
    // "output". Lines that are indented further, such as wrapped descriptions, do not match.
    OptionNames names = namesOnLines(help.output, std::regex(R"(^  (?:-\w,)?--([a-z0-9-]+))"));
    names.erase("help");
    names.erase("version");
    return names;
}

// The sets overlap: a name marked * goes into the set of its own section and into alsoOfBatch too.
struct DocumentedOptions {
    OptionNames ofOneDrawing; ///< of convert, mail and review
    OptionNames alsoOfBatch;  ///< those marked *
    OptionNames ofBatchAlone;
    OptionNames settingsOnly;
};

/// The first cell of each row of the tables under the headings of docs/options.md.
DocumentedOptions optionsInDocumentation() {
    DocumentedOptions documented;
    // Points at the set that the current heading fills. It is null before the first known heading
    // and under unknown ones, whose rows are skipped.
    OptionNames* section = nullptr;
    // For "`-o, --output PATH` *" the first group is "output" and the second one matches, which
    // marks the option as one of batch too.
    const std::regex option(R"(`(?:-\w, )?--([a-z0-9-]+)[^`]*`( \*)?)");
    const std::regex key(R"(`([a-z0-9-]+)`)");
    std::istringstream lines(contentOf(SHEETWRIGHT_SOURCE_DIR "/docs/options.md"));
    for (std::string line; std::getline(lines, line);) {
        // Only second-level headings switch the section; a "### " line leaves it as it is. The
        // first phrase found decides, so a heading with `convert` in it wins over the others.
        if (line.starts_with("## "))
            section = line.find("`convert`") != std::string::npos        ? &documented.ofOneDrawing
                      : line.find("`batch` alone") != std::string::npos  ? &documented.ofBatchAlone
                      : line.find("Saved defaults") != std::string::npos ? &documented.settingsOnly
                                                                         : nullptr;
        if (!section || !line.starts_with("| `"))
            continue;
        // Cutting the row after its first cell keeps out options that a description merely
        // mentions.
        const std::string cell = line.substr(0, line.find(" | ", 2));
        const bool isSetting = section == &documented.settingsOnly;
        // One cell may name several options, so all matches are taken. The iterator refers to the
        // cell and the pattern, which both outlive the loop.
        for (std::sregex_iterator found(cell.begin(), cell.end(), isSetting ? key : option), end;
             found != end; ++found) {
            section->insert((*found)[1]);
            if (!isSetting && (*found)[2].matched)
                documented.alsoOfBatch.insert((*found)[1]);
        }
    }
    return documented;
}

/// Every key of the settings file, as `sheetwright settings` shows them.
OptionNames settingKeys() {
    // An empty folder keeps the settings of whoever runs the test out of the list.
    const ScratchFolder folder;
    const Outcome shown = runSheetwright({"settings"}, {.environment = {"XDG_CONFIG_HOME=" + folder.path()}});
    return namesOnLines(shown.output, std::regex(R"(^# ([a-z0-9-]+) = )"));
}

} // namespace

TEST(Documentation, TheOptionsPageNamesWhatEachCommandTakes) {
    const DocumentedOptions documented = optionsInDocumentation();
    for (const char* command : {"convert", "mail", "review", "console"})
        EXPECT_EQ(optionsInHelp(command), documented.ofOneDrawing) << command;

    OptionNames ofBatch = documented.alsoOfBatch;
    ofBatch.insert(documented.ofBatchAlone.begin(), documented.ofBatchAlone.end());
    EXPECT_EQ(optionsInHelp("batch"), ofBatch);

    // Every command-line option must also be a key of the settings file, so a new option has to
    // appear in the help, on the page and among the settings.
    OptionNames keys = documented.settingsOnly;
    keys.insert(documented.ofOneDrawing.begin(), documented.ofOneDrawing.end());
    keys.insert(ofBatch.begin(), ofBatch.end());
    EXPECT_EQ(settingKeys(), keys);
}

} // namespace sheetwright::test
