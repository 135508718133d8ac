#include "runtime/ui/options/SettingsFile.h"

#include "runtime/system/Diagnostics.h"
#include "runtime/system/Limits.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/Files.h"
#include "runtime/system/files/Folders.h"
#include "runtime/system/files/OutputFile.h"
#include "runtime/ui/dialogs/Terminal.h"
#include "runtime/ui/options/OptionTable.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <filesystem>
#include <optional>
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

/// The lines that hold a key's value, as a first line and the one after the last. A file that is not TOML
/// is searched line by line, so that a broken key can still be replaced or removed.
std::optional<std::pair<std::size_t, std::size_t>> linesOf(std::string_view text, std::string_view key,
                                                           const NativePath& path) {
    try {
        const toml::table table = parse(text, path);
        if (const toml::node* saved = table.get(key))
            return std::pair{saved->source().begin.line, saved->source().end.line + 1};
        return std::nullopt;
    } catch (const FileError&) {
        std::istringstream lines{std::string(text)};
        std::string line;
        for (std::size_t number = 1; std::getline(lines, line); ++number) {
            const std::string_view start = trimmed(line);
            if (start.starts_with(key) && trimmed(start.substr(key.size())).starts_with('='))
                return std::pair{number, number + 1};
        }
        return std::nullopt;
    }
}

void applyAssignment(std::string& text, const OptionInfo& option, const std::string& typed,
                     const NativePath& path) {
    std::string line;
    if (!typed.empty()) {
        line = fmt::format("{} = {}\n", option.key, typedToToml(option, typed));
        checkLine(option, line);
    }
    if (const auto lines = linesOf(text, option.key, path)) {
        const std::size_t start = startOfLine(text, lines->first);
        text.replace(start, startOfLine(text, lines->second) - start, line);
    } else {
        text += text.empty() || text.ends_with('\n') ? line : "\n" + line;
    }
}

/// A list that is given twice, as `font-path=a font-path=b`, holds both; any other value is the last one.
std::vector<std::pair<const OptionInfo*, std::string>> valuesOf(std::span<const std::string> assignments) {
    std::vector<std::pair<const OptionInfo*, std::string>> values;
    for (const std::string& assignment : assignments) {
        const std::size_t equals = assignment.find('=');
        if (equals == std::string::npos)
            throw UsageError(fmt::format("expected KEY=VALUE, not \"{}\"", assignment));
        const OptionInfo* option = &optionNamed(trimmed(std::string_view(assignment).substr(0, equals)));
        std::string typed(trimmed(std::string_view(assignment).substr(equals + 1)));
        const auto earlier =
            std::ranges::find(values, option, &std::pair<const OptionInfo*, std::string>::first);
        if (earlier == values.end()) {
            values.emplace_back(option, std::move(typed));
            continue;
        }
        const bool joins = std::holds_alternative<OptionInfo::List>(option->field) &&
                           !option->key.ends_with("-command") && !earlier->second.empty() && !typed.empty() &&
                           !earlier->second.starts_with('[') && !typed.starts_with('[');
        earlier->second = joins ? earlier->second + "," + typed : std::move(typed);
    }
    return values;
}

/// Whether the options of the text can be used as they are.
bool isSound(std::string_view text, const NativePath& path) {
    try {
        checkOptions(toOptions(parse(text, path)));
        return true;
    } catch (const std::runtime_error&) {
        return false;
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
    // A file that is broken already may still be mended one key at a time.
    const bool wasSound = isSound(text, path_);
    for (const auto& [option, typed] : valuesOf(assignments))
        applyAssignment(text, *option, typed, path_);
    if (wasSound)
        checkOptions(toOptions(parse(text, path_)));
    return text;
}

Options SettingsFile::assigned(std::span<const std::string> assignments) {
    Options options;
    for (const auto& [option, typed] : valuesOf(assignments))
        if (!typed.empty())
            std::visit(
                [&](auto field) {
                    const std::string line =
                        fmt::format("{} = {}\n", option->key, typedToToml(*option, typed));
                    checkLine(*option, line);
                    readValue(toml::parse(line).at(option->key), *option, options.*field);
                },
                option->field);
    return options;
}

std::optional<std::string> SettingsFile::placeOf(std::string_view key) const {
    const std::string text = read();
    const auto lines = linesOf(text, key, path_);
    return lines ? std::optional(fmt::format("{}:{}", NativePath(path_).str(), lines->first)) : std::nullopt;
}

void SettingsFile::change(std::span<const std::string> assignments) const {
    if (path_.empty())
        throw std::runtime_error("settings cannot be saved: neither XDG_CONFIG_HOME nor HOME is set");
    const std::string text = changed(assignments);
    makeFolders(PathRemoveFileSpecW(path_));
    writeFile(path_, text);
}

std::string SettingsFile::describe() const {
    const std::string text = read();
    std::string description = fmt::format("# {}\n", NativePath(path_).str());
    try {
        const toml::table saved = parse(text, path_);
        const Options options = toOptions(saved);
        for (const OptionInfo& option : optionTable())
            description +=
                fmt::format("{}{} = {}\n", saved.contains(option.key) ? "" : "# ", option.key,
                            std::visit([&](auto field) { return toToml(options.*field); }, option.field));
    } catch (const std::runtime_error& error) {
        // What is wrong is told, and the file is shown as it is, so that it can be mended.
        warnOnce(error.what());
        description += text.ends_with('\n') || text.empty() ? text : text + "\n";
    }
    return description;
}

} // namespace sheetwright::ui
