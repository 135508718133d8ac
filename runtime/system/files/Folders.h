// Where the program, its data and the user's files are.
#pragma once

#include <optional>
#include <string>

namespace sheetwright {

const std::u16string& executablePath();

/// share/sheetwright beside the executable's folder, in the build tree and when installed.
const std::u16string& dataFolder();

/// $XDG_CONFIG_HOME/sheetwright, which need not exist; nothing for a user without a home.
std::optional<std::u16string> configurationFolder();

/// Where an application may keep per-user files while it runs. It lies in the private folder, so that
/// processes never share it. Nothing when it cannot be made.
std::optional<std::u16string> applicationDataFolder();

} // namespace sheetwright
