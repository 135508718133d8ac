#include "runtime/cad/editor/CommandLine.h"

#include "runtime/cad/editor/AcApDocument.h"
#include "runtime/cad/editor/AcEdCommandStack.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/Text.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <exception>

namespace sheetwright {
namespace {

/// One text that is being run.
struct Script {
    std::deque<CommandInput> input;
    CommandOutcome outcome = CommandOutcome::Succeeded;
};

Script* runningScript = nullptr;

std::optional<CommandInput> nextInput() {
    if (!runningScript || runningScript->input.empty())
        return std::nullopt;
    std::optional<CommandInput> next = std::move(runningScript->input.front());
    runningScript->input.pop_front();
    return next;
}

void fail(std::string_view message) {
    reportError(message);
    acedSetCommandOutcome(CommandOutcome::Failed);
}

void runCommand(const std::u16string& name) {
    const AcEdCommand* command = acedRegCmds().lookupCmd(name);
    if (!command)
        return fail("unknown command \"" + toUtf8(name) + '"');
    AcApDocument* document = acDocManagerPtr()->curDocument();
    if (!document)
        return fail("no drawing is open");

    const DocumentLock lock(command->flags & ACRX_CMD_SESSION ? nullptr : document);
    try {
        command->function();
    } catch (const std::bad_alloc&) {
        fail("out of memory");
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

CommandOutcome run(Script script) {
    const ScopedValue running(runningScript, &script);
    while (!script.input.empty() && script.outcome == CommandOutcome::Succeeded)
        runCommand(acedGetString().value_or(u""));
    return script.outcome;
}

/// Reads a number from the front of the text, and the comma behind it.
template <class Number>
bool takeNumber(std::string_view& text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    text.remove_prefix(text.starts_with(',') ? 1 : 0);
    return error == std::errc();
}

std::optional<AcGePoint3d> parsePoint(std::string_view text) {
    AcGePoint3d point;
    const bool isRead =
        takeNumber(text, point.x) && takeNumber(text, point.y) && (text.empty() || takeNumber(text, point.z));
    return isRead && text.empty() && point.isFinite() ? std::optional(point) : std::nullopt;
}

} // namespace

CommandOutcome runCommandLine(std::u16string_view text) {
    Script script;
    while (!(text = trimmed(text)).empty()) {
        const std::u16string_view word = text.substr(0, text.find_first_of(u" \t\r\n"));
        script.input.emplace_back(std::u16string(word));
        text.remove_prefix(word.size());
    }
    return run(std::move(script));
}

CommandOutcome acedCommand(std::initializer_list<CommandInput> input) {
    return run({input});
}

void acedSetCommandOutcome(CommandOutcome outcome) {
    if (runningScript)
        runningScript->outcome = std::max(runningScript->outcome, outcome);
}

std::optional<std::u16string> acedGetString() {
    const std::optional<CommandInput> input = nextInput();
    const auto* word = input ? std::get_if<std::u16string>(&*input) : nullptr;
    return word ? std::optional(*word) : std::nullopt;
}

std::optional<int> acedGetInt() {
    const std::string word = toUtf8(acedGetString().value_or(u""));
    std::string_view rest = word;
    int number = 0;
    return takeNumber(rest, number) && rest.empty() ? std::optional(number) : std::nullopt;
}

std::optional<AcGePoint3d> acedGetPoint() {
    const std::optional<CommandInput> input = nextInput();
    if (!input)
        return std::nullopt;
    const auto* word = std::get_if<std::u16string>(&*input);
    return word ? parsePoint(toUtf8(*word)) : std::get<AcGePoint3d>(*input);
}

void acutPrintf(std::u16string_view text) {
    if (!trimmed(text).empty())
        warnOnce(toUtf8(trimmed(text)));
}

} // namespace sheetwright
