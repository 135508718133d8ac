// The host's command line: running commands in the current document, what a command reads while it runs, and
// how it says that it failed. Commands run at once, and may send further commands.
#pragma once

#include "runtime/cad/geometry/AcGePoint3d.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace sheetwright {

/// From the best to the worst.
enum class CommandOutcome { Succeeded, Failed, Cancelled };

using CommandInput = std::variant<std::u16string, AcGePoint3d>;

/// Runs the commands in a text. Blanks and line ends part the words, and the words that follow a command are
/// its input as far as it reads them. The first command that does not succeed ends the text. An unknown
/// command, and an exception that leaves one, is reported as an error.
CommandOutcome runCommandLine(std::u16string_view text);

/// The same with the words given one by one: `acedCommand({u"_ZOOM", u"_ALL"})`.
CommandOutcome acedCommand(std::initializer_list<CommandInput> input);

/// The running command calls this unless it succeeds, after telling the user why. The worst outcome counts.
void acedSetCommandOutcome(CommandOutcome outcome);

// Each takes the running command's next word, and gives nothing when there is none or it is not of that kind.
std::optional<std::u16string> acedGetString();
std::optional<int> acedGetInt();
std::optional<AcGePoint3d> acedGetPoint();

/// Shows a line to the user, as it stands. The host has no text window, so it is one of the drawing's
/// warnings.
void acutPrintf(std::u16string_view text);

} // namespace sheetwright
