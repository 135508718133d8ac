// The program's arguments, read into what is to be done.
#pragma once

#include "runtime/ui/options/Options.h"

#include <optional>
#include <string>
#include <string_view>

namespace sheetwright {

struct Request {
    /// The module's command to send; empty for the console, which reads its commands.
    std::u16string_view command;
    /// The drawing to open first, if any.
    std::optional<std::string> drawing;
    /// The saved defaults with the given options over them.
    ui::Options options;
};

/// Nothing when the arguments asked for the help or the version, which is then printed.
/// Throws `ui::UsageError`, and `FileError` for a malformed settings file.
std::optional<Request> parseCommandLine(int count, const char* const* arguments);

} // namespace sheetwright
