/*
 * Turns the arguments into a Request. A CLI11 parser is built from the subcommand table and the
 * option table, and parsing writes straight into one Request through bound references and
 * callbacks. What the parser did not recognise is then reported with a suggestion. For the
 * commands that convert, the saved defaults are laid under the given options, the merged values
 * are checked, and the standard streams are settled last, because they depend on the merged
 * output. The settings command skips the merge and has just its changes checked. Wrong usage
 * leaves as `ui::UsageError`.
 */
#include "app/CommandLine.h"

#include "app/PlotStyles.h"
#include "app/StandardInput.h"
#include "app/Suggestions.h"
#include "runtime/cad/database/layouts/AcDbPlotSettingsValidator.h"
#include "runtime/system/Text.h"
#include "runtime/ui/options/OptionTable.h"
#include "runtime/ui/options/SettingsFile.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <span>

namespace sheetwright {
namespace {

using ui::OptionInfo;
using ui::OptionScope;

// Besides shaping the positional argument, the value decides which options of the table a
// subcommand offers; Assignments offers none of them.
enum class Operands { Drawing, BatchInputs, Assignments };

// `Request::command` keeps a view of `command`, so that text must outlive the request, as these
// literals do. An empty `command` is meaningful: it selects the console.
struct Subcommand {
    const char* name;
    std::u16string_view command;
    Operands operands;
    const char* help;
    const char* example;
};

// These four have names because later checks compare the request's command with them. "PDF" is
// compared nowhere and stands in the table alone.
constexpr std::u16string_view kBatchCommand = u"PDFBATCH";
constexpr std::u16string_view kMailCommand = u"PDFMAIL";
constexpr std::u16string_view kReviewCommand = u"PDFREVIEW";
constexpr std::u16string_view kSettingsCommand = u"PDFSETTINGS";

// The parser's callbacks hold references to these rows until parsing is over.
constexpr Subcommand kSubcommands[] = {
    {"convert", u"PDF", Operands::Drawing, "Convert a drawing to a PDF",
     "sheetwright convert plan.dxf --layout Sheet1 -o plan.pdf"},
    {"mail", kMailCommand, Operands::Drawing, "Convert a drawing, then run mail-command on the PDF",
     "sheetwright mail plan.dxf"},
    {"review", kReviewCommand, Operands::Drawing, "Convert a drawing, then run review-command on the PDF",
     "sheetwright review plan.dxf"},
    {"batch", kBatchCommand, Operands::BatchInputs, "Convert drawings, folders of drawings and sheet sets",
     "sheetwright batch plans/ -o out --paper A3 --plot-style monochrome.ctb"},
    {"settings", kSettingsCommand, Operands::Assignments, "Show or change the saved defaults",
     "sheetwright settings standard=pdfa font-path=/srv/fonts"},
    {"console", u"", Operands::Drawing, "Run the host's commands from standard input",
     "printf 'PDFMETHOD 2\\nPDF\\n' | sheetwright console plan.dxf"},
};

// Both the registration in addOption and the lookup in overSavedDefaults rely on this spelling.
std::string longName(const OptionInfo& option) {
    return fmt::format("--{}", option.key);
}

// Parsing stores the value directly in `given`, which must therefore stay in place until then. The
// kind of member pointer held by `option.field` decides whether the option is a flag, a single
// text or a list.
void addOption(CLI::App& parser, const OptionInfo& option, ui::Options& given) {
    const std::string names =
        option.shortName ? fmt::format("-{},--{}", option.shortName, option.key) : longName(option);
    std::string help(option.help);
    if (!option.choices.empty())
        help += fmt::format(": {}", fmt::join(option.choices, ", "));

    if (const auto* flag = std::get_if<OptionInfo::Flag>(&option.field)) {
        // `flag` points to a pointer to member: the second star fetches the member pointer, and
        // `.*` applies it to `given`.
        parser.add_flag(names, given.**flag, help);
        return;
    }
    const auto* text = std::get_if<OptionInfo::Text>(&option.field);
    // CLI11 would let a list option swallow all the words that follow it. With extra arguments
    // off, each occurrence takes one value, so a drawing typed after it is still the operand.
    CLI::Option* added =
        text ? parser.add_option(names, given.**text, help)
             : parser.add_option(names, given.*std::get<OptionInfo::List>(option.field), help)
                   ->allow_extra_args(false);
    // The check runs once for each value, after any splitting at commas. The lambda keeps a
    // reference to the table's entry, not to a local.
    added->option_text(std::string(option.valueName))->each([&option](const std::string& value) {
        option.checkValue(value);
    });
    // Other lists hold names, and a name may hold a comma.
    if (!text && !option.choices.empty())
        added->delimiter(',');
}

void addHelp(CLI::App& parser, const char* example) {
    // Neighbouring literals are joined by the compiler, so SHEETWRIGHT_VERSION has to be a string
    // literal itself.
    parser.set_version_flag("--version", "sheetwright " SHEETWRIGHT_VERSION, "Print the version and exit");
    parser.footer(fmt::format("Example:\n  {}", example));
}

// The callback runs only for the subcommand that was typed, and so `request.command` gets the
// command of that row. It captures the row and the request by reference; both must outlive the
// parse.
void addSubcommand(CLI::App& program, const Subcommand& subcommand, Request& request) {
    CLI::App& parser = *program.add_subcommand(subcommand.name, subcommand.help);
    parser.callback([&] { request.command = subcommand.command; });
    addHelp(parser, subcommand.example);
    // CHANGE is not required: without one the list stays empty, which checkChanges accepts.
    if (subcommand.operands == Operands::Assignments) {
        parser
            .add_option("CHANGE", request.options.settingChanges,
                        "KEY=VALUE saves a default, KEY= removes it; a list given twice holds both")
            ->option_text(" ");
        return;
    }
    const bool isBatch = subcommand.operands == Operands::BatchInputs;
    CLI::Option* operand = isBatch ? parser.add_option("INPUT", request.options.batchInputs,
                                                       "A drawing, a folder or a .dst file")
                                   : parser.add_option("DRAWING", request.drawing,
                                                       "The drawing to open; - reads it from standard input");
    // The blank text takes the place of the type and the REQUIRED mark that CLI11 would print
    // beside the operand.
    operand->required()->option_text(" ");
    // overSavedDefaults makes the same choice from the name "batch", and the two must agree.
    // Options scoped SettingsOnly match neither scope and so never become command-line options.
    const OptionScope ownScope = isBatch ? OptionScope::Batch : OptionScope::OneDrawing;
    for (const OptionInfo& option : ui::optionTable())
        if (option.scope == ownScope || option.scope == OptionScope::AnyConversion)
            addOption(parser, option, request.options);
}

/// `help` stands for an empty topic, and `help convert` for the topic "convert".
void addHelpSubcommand(CLI::App& program, std::optional<std::string>& topic) {
    CLI::App& parser = *program.add_subcommand("help", "Show the help of a command, as its --help does");
    // The operand is stored before the callback runs, so a given topic is kept and an absent one
    // becomes an empty string. A topic that holds a value is how parseCommandLine knows that help
    // was chosen.
    parser.callback([&] { topic = topic.value_or(""); });
    parser.add_option("COMMAND", topic, "convert, mail, review, batch, settings or console")
        ->option_text(" ");
    addHelp(parser, "sheetwright help batch");
}

std::vector<std::string> subcommandNames() {
    std::vector<std::string> names;
    for (const Subcommand& subcommand : kSubcommands)
        names.emplace_back(subcommand.name);
    return names;
}

void printHelp(const CLI::App& program, const std::string& topic) {
    // The program's own help would be that of the command "help", which is the one chosen.
    if (topic.empty())
        return void(std::fputs(program.get_formatter()
                                   ->make_help(&program, program.get_name(), CLI::AppFormatMode::Normal)
                                   .c_str(),
                               stdout));
    // The name is checked first because get_subcommand throws an error of CLI11's own for an
    // unknown one, and this runs outside the block that translates those.
    const std::vector<std::string> names = subcommandNames();
    if (std::ranges::find(names, topic) == names.end())
        throw ui::UsageError(unknownArgument("command", topic, names));
    // With the program's name as prefix, the usage line reads "sheetwright convert" and not just
    // "convert".
    std::fputs(program.get_subcommand(topic)->help(program.get_name()).c_str(), stdout);
}

// CLI11 keeps long names without their dashes; they are put back so that the names compare with
// what was typed. Operands have no long name and drop out.
std::vector<std::string> optionNames(const CLI::App& parser) {
    std::vector<std::string> names;
    for (const CLI::Option* option : parser.get_options())
        for (const std::string& name : option->get_lnames())
            names.push_back("--" + name);
    return names;
}

// Needs a row of the table to have been chosen, since otherwise the end of the table would be
// dereferenced. The caller has dealt with help and with a missing command before.
const Subcommand& chosenSubcommand(const CLI::App& program) {
    return *std::ranges::find_if(
        kSubcommands, [&](const Subcommand& subcommand) { return program.got_subcommand(subcommand.name); });
}

// Serves a parse that failed, so it cannot count on a chosen subcommand as chosenSubcommand does.
// For `sheetwright mail` alone the message ends in "as in: sheetwright mail plan.dxf".
std::string withExample(const CLI::App& program, std::string_view message) {
    for (const Subcommand& subcommand : kSubcommands)
        if (program.got_subcommand(subcommand.name))
            return fmt::format("{}, as in: {}", message, subcommand.example);
    return std::string(message);
}

/// An unknown option explains the arguments after it, so it is the one that is named.
void checkNothingIsLeft(const CLI::App& program) {
    // Words that were not recognised stay with the parser that met them. The subcommands accept
    // such extras too, as they inherit that setting from the program when they are added.
    const bool hasCommand = !program.get_subcommands().empty();
    const CLI::App& parser = hasCommand ? *program.get_subcommands().front() : program;
    const std::vector<std::string> left = parser.remaining();
    if (left.empty())
        return;
    // After `convert plan.dxf --layotu Sheet1` both "--layotu" and "Sheet1" are left; calling
    // "Sheet1" a second drawing would mislead.
    const auto option =
        std::ranges::find_if(left, [](const std::string& item) { return item.starts_with('-'); });
    if (option != left.end())
        throw ui::UsageError(unknownArgument("option", *option, optionNames(parser)));
    if (!hasCommand)
        throw ui::UsageError(unknownArgument("command", left.front(), subcommandNames()));
    throw ui::UsageError(
        fmt::format("{} takes one drawing; \"{}\" is one too many", parser.get_name(), left.front()));
}

/// So is an unknown paper.
void checkPaper(const std::string& paper) {
    std::vector<std::string> names;
    for (const AcPlMedia& media : pdfDeviceMedia()) {
        // An empty paper asks for nothing and passes at the first medium. The names gathered on
        // the way are needed only when no medium matches, and then the list is complete.
        if (paper.empty() || equalsIgnoringCase(media.localName, fromUtf8(paper)))
            return;
        names.push_back(toUtf8(media.localName));
    }
    throw ui::UsageError(
        fmt::format("paper cannot be \"{}\"; choose from {}", paper, fmt::join(names, ", ")));
}

/// Standard input holds one thing, and standard output gets one PDF, never into a terminal.
void checkStreams(Request& request) {
    ui::Options& options = request.options;
    // An absent drawing compares unequal, so a batch does not count as reading one.
    const bool readsDrawing = request.drawing == kStandardStream;
    // A drawing without a name has no folder to write beside.
    if (readsDrawing && options.output.empty())
        options.output = kStandardStream;
    // Taken after the default above, so `convert -` without an output counts as writing to
    // standard output and faces the refusals below as well.
    const bool writesPdf = options.output == kStandardStream;
    if (readsDrawing &&
        (request.command.empty() || options.ask || options.openPasswordFile == kStandardStream ||
         options.permissionsPasswordFile == kStandardStream))
        throw ui::UsageError(fmt::format("standard input holds the drawing, so it cannot also hold {}",
                                         request.command.empty() ? "the commands"
                                         : options.ask           ? "the answers of --ask"
                                                                 : "a password"));
    if (!writesPdf)
        return;
    if (request.command == kBatchCommand)
        throw ui::UsageError("a batch writes files; -o names their folder, not standard output");
    if (request.command == kMailCommand || request.command == kReviewCommand || options.view)
        throw ui::UsageError("-o - writes the PDF to standard output, where no other program can open it");
    // Asked last, as the refusals above hold wherever standard output leads.
    if (::isatty(STDOUT_FILENO))
        throw ui::UsageError(
            "-o - would write the PDF to the terminal; send standard output to a file or a pipe");
}

/// What the option table cannot tell alone: the paper's name, and whether a plot style table is there.
void checkValues(ui::Options& options, const Subcommand& subcommand) {
    // Changes `options` for a batch, where plot style names become paths. Other commands get the
    // table's own checks alone.
    ui::checkOptions(options);
    if (subcommand.command == kBatchCommand) {
        checkPaper(options.paper);
        findPlotStyles(options);
    }
}

/// A wrong change is wrong usage, which the module's command has no way to say. A value is checked as it is
/// saved, so that it cannot fail each command that comes after.
void checkChanges(const std::vector<std::string>& changes) {
    if (changes.empty())
        return;
    const ui::SettingsFile file;
    file.changed(changes);
    // Built from the changes without the saved file, so a wrong paper already saved does not block
    // an unrelated change.
    ui::Options values = ui::SettingsFile::assigned(changes);
    checkPaper(values.paper);
    // A later batch would search the saved folders, so a changed plot style is sought there when
    // the changes bring no folders of their own.
    if (values.plotStylePaths.empty())
        try {
            values.plotStylePaths = file.load().plotStylePaths;
        } catch (const std::runtime_error&) {
            // A broken file has no paths to search; the built-in tables are still there.
        }
    // `values` is local, so the paths written into it go no further; the call is made for the
    // error it may throw.
    findPlotStyles(values);
}

/// The saved setting that a wrong value or a contradiction comes from is named with its line, since the
/// command line holds nothing wrong.
void checkRequest(ui::Options& options, const Subcommand& subcommand,
                  std::span<const OptionInfo* const> saved) {
    try {
        // A copy is checked because the search for plot styles replaces names one by one and may
        // throw midway. The trials below then still start from the options as they were merged.
        ui::Options checked = options;
        checkValues(checked, subcommand);
        options = std::move(checked);
    } catch (const ui::UsageError& error) {
        const ui::Options defaults;
        // Each saved option is put back to its default in turn and the checks run again. The first
        // one whose absence makes them pass is to blame: if only a saved paper is wrong, resetting
        // the paper succeeds and its place in the file leads the message.
        for (const OptionInfo* option : saved) {
            ui::Options without = options;
            std::visit([&](auto field) { without.*field = defaults.*field; }, option->field);
            try {
                checkValues(without, subcommand);
            } catch (const ui::UsageError&) {
                continue;
            }
            throw ui::UsageError(fmt::format(
                "{}: {}", ui::SettingsFile().placeOf(option->key).value_or("settings"), error.what()));
        }
        // No single saved option explains the error, as when a given value is wrong or two saved
        // ones are, so it goes on unchanged.
        throw;
    }
}

// Starts from the settings file and goes through the option table: a given option wins, one of
// another command falls back to its default, and the rest keep the loaded value. Those that the
// file sets are listed in `saved`, as pointers into the table, for checkRequest to try.
ui::Options overSavedDefaults(const ui::Options& given, const CLI::App& parser,
                              std::vector<const OptionInfo*>& saved) {
    // The lookup gives null for an option that this subcommand does not offer, which counts as not
    // given.
    const auto isGiven = [&](const OptionInfo& option) {
        const CLI::Option* parsed = parser.get_option_no_throw(longName(option));
        return parsed && parsed->count() > 0;
    };
    // Options with the same topic are replaced as a group. Giving one of them also drops the saved
    // values of the others, so that a saved one cannot contradict it; an empty topic groups
    // nothing.
    const auto isTopicGiven = [&](std::string_view topic) {
        return !topic.empty() && std::ranges::any_of(ui::optionTable(), [&](const OptionInfo& option) {
            return option.topic == topic && isGiven(option);
        });
    };

    // A saved default of another command's option is no part of this one's: a batch's file to combine
    // into does not contradict the output of a single drawing.
    const OptionScope ownScope = parser.get_name() == "batch" ? OptionScope::Batch : OptionScope::OneDrawing;
    // SettingsOnly options are kept, since no subcommand offers them and the file is where they
    // come from.
    const auto isForeign = [&](const OptionInfo& option) {
        return option.scope != ownScope && option.scope != OptionScope::AnyConversion &&
               option.scope != OptionScope::SettingsOnly;
    };

    const ui::SettingsFile file;
    ui::Options options = file.load();
    const ui::Options defaults;
    for (const OptionInfo& option : ui::optionTable()) {
        if (isGiven(option) || isTopicGiven(option.topic))
            std::visit([&](auto field) { options.*field = given.*field; }, option.field);
        else if (isForeign(option))
            std::visit([&](auto field) { options.*field = defaults.*field; }, option.field);
        else if (file.placeOf(option.key))
            saved.push_back(&option);
    }
    // The operands are bound to their field directly and not through the table, so they are
    // carried over by hand.
    options.batchInputs = given.batchInputs;
    return options;
}

} // namespace

std::optional<Request> parseCommandLine(int count, const char* const* arguments) {
    CLI::App program("Turns CAD drawings into PDFs that keep their structure.", "sheetwright");
    program.get_formatter()->column_width(36);
    // Zero subcommands are allowed so that a missing one gets the message below instead of
    // CLI11's.
    program.require_subcommand(0, 1);
    // What the parser does not know is told here, with the name that was probably meant.
    program.allow_extras();
    addHelp(program, "sheetwright convert plan.dxf");
    // The subcommands bind references into this object, so it must exist before them and stay
    // where it is until the parse is done.
    Request request;
    for (const Subcommand& subcommand : kSubcommands)
        addSubcommand(program, subcommand, request);
    std::optional<std::string> helpTopic;
    addHelpSubcommand(program, helpTopic);

    try {
        // Success and RequiredError both derive from ParseError, so their handlers must come
        // before its handler.
        program.parse(count, arguments);
    } catch (const CLI::Success& printing) {
        // Despite its name, this does not end the process: it prints the help or the version and
        // returns a status.
        program.exit(printing);
        return std::nullopt;
    } catch (const CLI::RequiredError& error) {
        throw ui::UsageError(withExample(program, error.what()));
    } catch (const CLI::ParseError& error) {
        throw ui::UsageError(error.what());
    }
    // Comes before the test for a missing command, so that `sheetwright conver` is asked whether
    // it meant "convert".
    checkNothingIsLeft(program);
    if (helpTopic) {
        printHelp(program, *helpTopic);
        return std::nullopt;
    }
    if (program.get_subcommands().empty())
        throw ui::UsageError("say what to do, as in: sheetwright convert plan.dxf");
    // Saved defaults do not apply while they are being changed: a wrong one could then never be mended.
    const Subcommand& subcommand = chosenSubcommand(program);
    if (request.command == kSettingsCommand) {
        checkChanges(request.options.settingChanges);
    } else {
        std::vector<const OptionInfo*> saved;
        request.options = overSavedDefaults(request.options, *program.get_subcommands().front(), saved);
        checkRequest(request.options, subcommand, saved);
    }
    // Follows the merge, because the output, `ask` and `view` may come from the saved defaults.
    if (request.command != kSettingsCommand)
        checkStreams(request);
    return request;
}

} // namespace sheetwright
