#include "runtime/system/Diagnostics.h"

#include "runtime/system/Limits.h"
#include "runtime/system/ScopeExit.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <optional>
#include <unordered_set>
#include <utility>

namespace sheetwright {
namespace {

/// A thing, or one of its parts.
using Thing = std::pair<const void*, std::size_t>;

struct ThingHash {
    std::size_t operator()(const Thing& thing) const noexcept {
        return std::hash<const void*>{}(thing.first) ^ (thing.second * 0x9E3779B97F4A7C15U);
    }
};

struct Cause {
    std::string message;
    std::size_t count = 0;                       ///< Of what was warned of without a thing.
    std::unordered_set<Thing, ThingHash> things; ///< Each counts once.

    std::size_t total() const { return count + things.size(); }
};

struct Gathered {
    std::mutex mutex;
    std::vector<Cause> causes;
    std::string subject;
    std::size_t errorCount = 0;
    /// How often the causes were taken, so that a forked process can tell that it forgot those of before.
    std::size_t forgettings = 0;
    std::size_t warningCount = 0;
    bool quiet = false;
    bool showsStatusLine = false;
    /// Counted but not printed, while printing is held back.
    std::optional<std::vector<HeldLine>> heldLines;
};

Gathered& gathered() {
    static Gathered instance;
    return instance;
}

thread_local const void* currentThing = nullptr;
thread_local bool refusesWarnings = false;

void printLine(std::string_view severity, std::string_view message) {
    showStatusLine("");
    std::fputs(fmt::format("sheetwright: {}: {}\n", severity, printable(message)).c_str(), stderr);
}

/// Counts `count` events, or the part of the thing in hand once.
void note(std::string_view message, std::size_t count, std::size_t part) {
    if (refusesWarnings)
        throw WarningRefused{};
    const std::lock_guard lock(gathered().mutex);
    std::vector<Cause>& causes = gathered().causes;
    auto cause = std::ranges::find(causes, message, &Cause::message);
    if (cause == causes.end() && causes.size() >= limits::kMaxDistinctWarnings) {
        message = "further warnings left out";
        cause = std::ranges::find(causes, message, &Cause::message);
    }
    if (cause == causes.end())
        cause = causes.insert(causes.end(), {.message = std::string(message)});
    if (count > 0 && currentThing)
        cause->things.insert({currentThing, part});
    else
        cause->count += count;
}

/// A path that names standard output must not be written into the file that it names.
bool isStandardOutput(std::string_view path) {
    struct stat named {};
    struct stat output {};
    return ::stat(std::string(path).c_str(), &named) == 0 && ::fstat(STDOUT_FILENO, &output) == 0 &&
           named.st_dev == output.st_dev && named.st_ino == output.st_ino;
}

void printOutput(std::string_view path) {
    showStatusLine("");
    if (isStandardOutput(path))
        return;
    std::fputs(fmt::format("{}\n", path).c_str(), stdout);
    std::fflush(stdout);
}

} // namespace

std::string printable(std::string_view message) {
    std::string line(message);
    std::ranges::replace_if(
        line, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; }, ' ');
    return line;
}

void warn(std::string_view message, std::size_t count) {
    note(message, count, 0);
}

void warnOfPart(std::string_view message, std::size_t part) {
    note(message, 1, part);
}

void warnAbout(const void* thing, std::string_view message) {
    const WarningsAbout about(thing);
    warn(message);
}

WarningsAbout::WarningsAbout(const void* thing) : outer_(currentThing) {
    if (thing)
        currentThing = thing;
}

WarningsAbout::~WarningsAbout() {
    currentThing = outer_;
}

WarningsRefused::WarningsRefused() : outer_(std::exchange(refusesWarnings, true)) {}

WarningsRefused::~WarningsRefused() {
    refusesWarnings = outer_;
}

void warnOnce(std::string_view message) {
    warn(message, 0);
}

std::vector<std::string> takeWarnings() {
    const std::lock_guard lock(gathered().mutex);
    std::vector<std::string> lines;
    ++gathered().forgettings;
    for (const Cause& cause : std::exchange(gathered().causes, {}))
        lines.push_back(cause.total() > 1 ? fmt::format("{} ({} times)", cause.message, cause.total())
                                          : cause.message);
    return lines;
}

GatheringApart::GatheringApart() {
    takeWarnings();
    forgettings_ = gathered().forgettings;
}

GatheredWarnings GatheringApart::take() {
    const std::lock_guard lock(gathered().mutex);
    GatheredWarnings warnings{.forgotEarlier = gathered().forgettings != forgettings_};
    for (const Cause& cause : std::exchange(gathered().causes, {}))
        warnings.causes.push_back({cause.message, cause.total()});
    return warnings;
}

// The things were counted where they were warned of; here they are numbers. A warning without a count, such
// as that of `warnOnce`, is one still.
void gatherAgain(const GatheredWarnings& warnings) {
    if (warnings.forgotEarlier)
        takeWarnings();
    const ScopedValue noThing(currentThing, nullptr);
    for (const GatheredWarnings::Cause& cause : warnings.causes)
        note(cause.message, cause.count, 0);
}

void flushWarnings() {
    const std::string& subject = gathered().subject;
    for (const std::string& line : takeWarnings())
        printHeldLine({HeldLine::Kind::Warning, subject.empty() ? line : subject + ": " + line});
}

std::size_t warningCount() {
    return gathered().warningCount;
}

void reportError(std::string_view message) {
    flushWarnings();
    printHeldLine({HeldLine::Kind::Error, std::string(message)});
}

std::size_t errorCount() {
    return gathered().errorCount;
}

void reportOutput(std::string_view path) {
    printHeldLine({HeldLine::Kind::Output, std::string(path)});
}

// What is held back is counted all the same, since the counts steer what is said next.
void printHeldLine(const HeldLine& line) {
    using enum HeldLine::Kind;
    if (line.kind == Warning)
        ++gathered().warningCount;
    else if (line.kind == Error)
        ++gathered().errorCount;
    if (gathered().heldLines)
        gathered().heldLines->push_back(line);
    else if (line.kind == Output)
        printOutput(line.text);
    else if (line.kind == Error || !isQuiet())
        printLine(line.kind == Error ? "error" : "warning", line.text);
}

PrintingHeldBack::PrintingHeldBack() {
    gathered().heldLines.emplace();
}

PrintingHeldBack::~PrintingHeldBack() {
    gathered().heldLines.reset();
}

std::vector<HeldLine> PrintingHeldBack::take() {
    return std::exchange(*gathered().heldLines, {});
}

void showStatusLine(std::string_view line) {
    // The terminal belongs to the process that prints what is held back.
    if (gathered().heldLines ||
        (line.empty() ? !gathered().showsStatusLine : isQuiet() || !::isatty(STDERR_FILENO)))
        return;
    // Wrapping is switched off meanwhile, since a line that wrapped could not be replaced.
    std::fputs(fmt::format("\r\x1B[K\x1B[?7l{}\x1B[?7h\r", printable(line)).c_str(), stderr);
    gathered().showsStatusLine = !line.empty();
}

void setWarningSubject(std::string subject) {
    if (subject == gathered().subject)
        return;
    flushWarnings();
    gathered().subject = std::move(subject);
}

void setQuiet(bool quiet) {
    gathered().quiet = quiet;
}

bool isQuiet() {
    return gathered().quiet;
}

} // namespace sheetwright
