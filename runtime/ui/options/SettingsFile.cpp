#include "runtime/ui/options/SettingsFile.h"

#include "runtime/system/Limits.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/Files.h"
#include "runtime/system/files/Folders.h"
#include "runtime/system/files/OutputFile.h"
#include "runtime/ui/dialogs/Terminal.h"
#include "runtime/ui/options/OptionTable.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <filesystem>
#include <sstream>
#include <system_error>

namespace sheetwright::ui {
namespace {

using TextList = std::vector<std::string>;

FileError errorAt(const toml::source_region& place, std::string_view reason) {
    return {fmt::format("{}:{}", place.path ? *place.path : "", place.begin.line), reason};
}

toml::table parse(std::string_view text, const NativePath& path) {
    try {
        return toml::parse(text, path.str());
    } catch (const toml::parse_error& error) {
        throw errorAt(error.source(), error.description());
    }
}

void readValue(const toml::node& node, const OptionInfo& option, bool& flag) {
    if (!node.is_boolean())
        throw UsageError(fmt::format("{} must be true or false", option.key));
    flag = node.as_boolean()->get();
}

void readValue(const toml::node& node, const OptionInfo& option, std::string& text) {
    if (!node.is_string())
        throw UsageError(fmt::format("{} must be a text in quotes", option.key));
    text = node.as_string()->get();
    option.checkValue(text);
}

void readValue(const toml::node& node, const OptionInfo& option, TextList& list) {
    if (!node.is_array())
        throw UsageError(fmt::format(R"({} must be a list, such as ["a", "b"])", option.key));
    list.clear();
    for (const toml::node& item : *node.as_array())
        readValue(item, option, list.emplace_back());
}

Options toOptions(const toml::table& table) {
    Options options;
    for (const auto& [key, node] : table) {
        try {
            const OptionInfo& option = optionNamed(key.str());
            const toml::node& value = node;
            std::visit([&](auto field) { readValue(value, option, options.*field); }, option.field);
        } catch (const UsageError& error) {
            throw errorAt(node.source(), error.what());
        }
    }
    return options;
}

std::string toToml(bool flag) {
    return flag ? "true" : "false";
}

std::string toToml(const std::string& text) {
    std::ostringstream stream;
    stream << toml::toml_formatter(toml::value(text), toml::format_flags::allow_unicode_strings);
    return stream.str();
}

std::string toToml(const TextList& list) {
    TextList items;
    for (const std::string& text : list)
        items.push_back(toToml(text));
    return fmt::format("[{}]", fmt::join(items, ", "));
}

/// A value as it is typed in a shell: a list is parted by commas and a command by blanks, unless either
/// is written in brackets as in the file.
std::string typedToToml(const OptionInfo& option, const std::string& typed) {
    if (std::holds_alternative<OptionInfo::Text>(option.field))
        return toToml(typed);
    if (std::holds_alternative<OptionInfo::Flag>(option.field))
        return typed == "true" || typed == "false" ? typed : toToml(typed);
    return typed.starts_with('[') ? typed
                                  : toToml(splitList(typed, option.key.ends_with("-command") ? ' ' : ','));
}

void checkLine(const OptionInfo& option, const std::string& line) {
    try {
        Options trial;
        const toml::table table = toml::parse(line);
        std::visit([&](auto field) { readValue(table.at(option.key), option, trial.*field); }, option.field);
    } catch (const toml::parse_error& error) {
        throw UsageError(fmt::format("{}: {}", option.key, error.description()));
    }
}

std::size_t startOfLine(std::string_view text, std::size_t lineNumber) {
    std::size_t position = 0;
    while (--lineNumber > 0 && position < text.size())
        position = std::min(text.find('\n', position), text.size() - 1) + 1;
    return position;
}

void applyAssignment(std::string& text, std::string_view assignment, const NativePath& path) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos)
        throw UsageError(fmt::format("expected KEY=VALUE, not \"{}\"", assignment));
    const OptionInfo& option = optionNamed(trimmed(assignment.substr(0, equals)));
    const std::string typed(trimmed(assignment.substr(equals + 1)));

    std::string line;
    if (!typed.empty()) {
        line = fmt::format("{} = {}\n", option.key, typedToToml(option, typed));
        checkLine(option, line);
    }

    const toml::table table = parse(text, path);
    if (const toml::node* saved = table.get(option.key)) {
        const std::size_t start = startOfLine(text, saved->source().begin.line);
        text.replace(start, startOfLine(text, saved->source().end.line + 1) - start, line);
    } else {
        text += text.empty() || text.ends_with('\n') ? line : "\n" + line;
    }
}

} // namespace

SettingsFile::SettingsFile() {
    if (const auto folder = configurationFolder())
        path_ = joinPath(*folder, u"settings.toml");
}

std::string SettingsFile::read() const {
    // Only a missing file means the defaults; a folder or a device in its place is reported.
    std::error_code unknown;
    const bool exists = !path_.empty() && std::filesystem::exists(NativePath(path_).str(), unknown);
    return exists || unknown ? readFile(path_, limits::kMaxSettingsFileSize) : "";
}

Options SettingsFile::load() const {
    return toOptions(parse(read(), path_));
}

std::string SettingsFile::changed(std::span<const std::string> assignments) const {
    std::string text = read();
    for (const std::string& assignment : assignments)
        applyAssignment(text, assignment, path_);
    checkOptions(toOptions(parse(text, path_)));
    return text;
}

void SettingsFile::change(std::span<const std::string> assignments) const {
    if (path_.empty())
        throw std::runtime_error("settings cannot be saved: neither XDG_CONFIG_HOME nor HOME is set");
    const std::string text = changed(assignments);
    makeFolders(PathRemoveFileSpecW(path_));
    writeFile(path_, text);
}

std::string SettingsFile::describe() const {
    const toml::table saved = parse(read(), path_);
    const Options options = toOptions(saved);
    std::string text = fmt::format("# {}\n", NativePath(path_).str());
    for (const OptionInfo& option : optionTable())
        text += fmt::format("{}{} = {}\n", saved.contains(option.key) ? "" : "# ", option.key,
                            std::visit([&](auto field) { return toToml(options.*field); }, option.field));
    return text;
}

} // namespace sheetwright::ui
