#include "app/CommandLine.h"

#include "runtime/cad/database/layouts/AcDbPlotSettingsValidator.h"
#include "runtime/system/Text.h"
#include "runtime/ui/options/OptionTable.h"
#include "runtime/ui/options/SettingsFile.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>

namespace sheetwright {
namespace {

using ui::OptionInfo;
using ui::OptionScope;

enum class Operands { Drawing, OptionalDrawing, BatchInputs, Assignments };

struct Subcommand {
    const char* name;
    std::u16string_view command;
    Operands operands;
    const char* help;
    const char* example;
};

constexpr std::u16string_view kBatchCommand = u"PDFBATCH";
constexpr std::u16string_view kSettingsCommand = u"PDFSETTINGS";

constexpr Subcommand kSubcommands[] = {
    {"convert", u"PDF", Operands::Drawing, "Convert a drawing to a PDF",
     "sheetwright convert plan.dxf --layout Sheet1 -o plan.pdf"},
    {"mail", u"PDFMAIL", Operands::Drawing, "Convert a drawing, then run mail-command on the PDF",
     "sheetwright mail plan.dxf"},
    {"review", u"PDFREVIEW", Operands::Drawing, "Convert a drawing, then run review-command on the PDF",
     "sheetwright review plan.dxf"},
    {"batch", kBatchCommand, Operands::BatchInputs, "Convert drawings, folders of drawings and sheet sets",
     "sheetwright batch plans/ -o out --paper A3 --plot-style monochrome.ctb"},
    {"settings", kSettingsCommand, Operands::Assignments, "Show or change the saved defaults",
     "sheetwright settings standard=pdfa font-path=/srv/fonts"},
    {"console", u"", Operands::OptionalDrawing, "Run the host's commands from standard input",
     "printf 'PDFMETHOD 2\\nPDF\\n' | sheetwright console plan.dxf"},
};

std::string longName(const OptionInfo& option) {
    return fmt::format("--{}", option.key);
}

void addOption(CLI::App& parser, const OptionInfo& option, ui::Options& given) {
    const std::string names =
        option.shortName ? fmt::format("-{},--{}", option.shortName, option.key) : longName(option);
    std::string help(option.help);
    if (!option.choices.empty())
        help += fmt::format(": {}", fmt::join(option.choices, ", "));

    if (const auto* flag = std::get_if<OptionInfo::Flag>(&option.field)) {
        parser.add_flag(names, given.**flag, help);
        return;
    }
    const auto* text = std::get_if<OptionInfo::Text>(&option.field);
    CLI::Option* added =
        text ? parser.add_option(names, given.**text, help)
             : parser.add_option(names, given.*std::get<OptionInfo::List>(option.field), help)
                   ->allow_extra_args(false);
    added->option_text(std::string(option.valueName))->each([&option](const std::string& value) {
        option.checkValue(value);
    });
    // Other lists hold names, and a name may hold a comma.
    if (!text && !option.choices.empty())
        added->delimiter(',');
}

void addHelp(CLI::App& parser, const char* example) {
    parser.set_version_flag("--version", "sheetwright " SHEETWRIGHT_VERSION, "Print the version and exit");
    parser.footer(fmt::format("Example:\n  {}", example));
}

void addSubcommand(CLI::App& program, const Subcommand& subcommand, Request& request) {
    CLI::App& parser = *program.add_subcommand(subcommand.name, subcommand.help);
    parser.callback([&] { request.command = subcommand.command; });
    addHelp(parser, subcommand.example);
    if (subcommand.operands == Operands::Assignments) {
        parser
            .add_option("CHANGE", request.options.settingChanges,
                        "KEY=VALUE saves a default, KEY= removes it")
            ->option_text(" ");
        return;
    }
    const bool isBatch = subcommand.operands == Operands::BatchInputs;
    CLI::Option* operand = isBatch ? parser.add_option("INPUT", request.options.batchInputs,
                                                       "A drawing, a folder or a .dst file")
                                   : parser.add_option("DRAWING", request.drawing, "The drawing to open");
    operand->required(subcommand.operands != Operands::OptionalDrawing)->option_text(" ");
    const OptionScope ownScope = isBatch ? OptionScope::Batch : OptionScope::OneDrawing;
    for (const OptionInfo& option : ui::optionTable())
        if (option.scope == ownScope || option.scope == OptionScope::AnyConversion)
            addOption(parser, option, request.options);
}

/// A wrong change is wrong usage, which the module's command has no way to say.
void checkChanges(const std::vector<std::string>& changes) {
    if (!changes.empty())
        ui::SettingsFile().changed(changes);
}

/// So is an unknown paper.
void checkPaper(const std::string& paper) {
    std::vector<std::string> names;
    for (const AcPlMedia& media : pdfDeviceMedia()) {
        if (paper.empty() || equalsIgnoringCase(media.localName, fromUtf8(paper)))
            return;
        names.push_back(toUtf8(media.localName));
    }
    throw ui::UsageError(
        fmt::format("paper cannot be \"{}\"; choose from {}", paper, fmt::join(names, ", ")));
}

ui::Options overSavedDefaults(const ui::Options& given, const CLI::App& parser) {
    const auto isGiven = [&](const OptionInfo& option) {
        const CLI::Option* parsed = parser.get_option_no_throw(longName(option));
        return parsed && parsed->count() > 0;
    };
    const auto isTopicGiven = [&](std::string_view topic) {
        return !topic.empty() && std::ranges::any_of(ui::optionTable(), [&](const OptionInfo& option) {
            return option.topic == topic && isGiven(option);
        });
    };

    ui::Options options = ui::SettingsFile().load();
    for (const OptionInfo& option : ui::optionTable())
        if (isGiven(option) || isTopicGiven(option.topic))
            std::visit([&](auto field) { options.*field = given.*field; }, option.field);
    options.batchInputs = given.batchInputs;
    return options;
}

} // namespace

std::optional<Request> parseCommandLine(int count, const char* const* arguments) {
    CLI::App program("Turns CAD drawings into PDFs that keep their structure.", "sheetwright");
    program.get_formatter()->column_width(36);
    program.require_subcommand(0, 1);
    addHelp(program, "sheetwright convert plan.dxf");
    Request request;
    for (const Subcommand& subcommand : kSubcommands)
        addSubcommand(program, subcommand, request);

    try {
        program.parse(count, arguments);
    } catch (const CLI::Success& printing) {
        program.exit(printing);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw ui::UsageError(error.what());
    }
    if (program.get_subcommands().empty())
        throw ui::UsageError("say what to do, as in: sheetwright convert plan.dxf");
    // Saved defaults do not apply while they are being changed: a wrong one could then never be mended.
    if (request.command == kSettingsCommand)
        checkChanges(request.options.settingChanges);
    else
        request.options = overSavedDefaults(request.options, *program.get_subcommands().front());
    if (request.command == kBatchCommand)
        checkPaper(request.options.paper);
    return request;
}

} // namespace sheetwright
