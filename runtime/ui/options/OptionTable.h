// One table describes every option. The command line, its help and the settings file are made from it,
// so a new option is a field of `Options` and a row here.
#pragma once

#include "runtime/ui/options/Options.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sheetwright::ui {

/// Which subcommands take an option. Every option can be saved in the settings file.
enum class OptionScope { OneDrawing, AnyConversion, Batch, SettingsOnly };

struct OptionInfo {
    using Flag = bool Options::*;
    using Text = std::string Options::*;
    using List = std::vector<std::string> Options::*;

    /// The long option without its dashes, which is also the key in the settings file.
    std::string_view key;
    std::variant<Flag, Text, List> field;
    OptionScope scope;
    std::string_view valueName;
    std::string_view help;
    /// The values allowed; any when there are none.
    std::vector<std::string_view> choices = {};
    char shortName = 0;
    /// Options of one topic answer one question: any of them on the command line sets aside all the saved
    /// ones.
    std::string_view topic = {};

    /// Throws `UsageError` for a value that is not among the choices.
    void checkValue(std::string_view value) const;
};

std::span<const OptionInfo> optionTable();

/// Throws `UsageError` for an unknown key.
const OptionInfo& optionNamed(std::string_view key);

} // namespace sheetwright::ui
