#include "runtime/system/Diagnostics.h"

#include "runtime/system/Limits.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

namespace sheetwright {
namespace {

struct Cause {
    std::string message;
    std::size_t count = 0;
};

struct Gathered {
    std::mutex mutex;
    std::vector<Cause> causes;
    std::string subject;
    std::size_t errorCount = 0;
    bool quiet = false;
    bool showsStatusLine = false;
};

Gathered& gathered() {
    static Gathered instance;
    return instance;
}

void printLine(std::string_view severity, std::string_view message) {
    showStatusLine("");
    std::fputs(fmt::format("sheetwright: {}: {}\n", severity, printable(message)).c_str(), stderr);
}

} // namespace

std::string printable(std::string_view message) {
    std::string line(message);
    std::ranges::replace_if(
        line, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; }, ' ');
    return line;
}

void warn(std::string_view message, std::size_t count) {
    const std::lock_guard lock(gathered().mutex);
    std::vector<Cause>& causes = gathered().causes;
    auto cause = std::ranges::find(causes, message, &Cause::message);
    if (cause == causes.end() && causes.size() >= limits::kMaxDistinctWarnings) {
        message = "further warnings left out";
        cause = std::ranges::find(causes, message, &Cause::message);
    }
    if (cause == causes.end())
        causes.push_back({std::string(message), count});
    else
        cause->count += count;
}

void warnOnce(std::string_view message) {
    warn(message, 0);
}

std::vector<std::string> takeWarnings() {
    const std::lock_guard lock(gathered().mutex);
    std::vector<std::string> lines;
    for (const auto& [message, count] : std::exchange(gathered().causes, {}))
        lines.push_back(count > 1 ? fmt::format("{} ({} times)", message, count) : message);
    return lines;
}

void flushWarnings() {
    const std::string& subject = gathered().subject;
    for (const std::string& line : takeWarnings())
        if (!isQuiet())
            printLine("warning", subject.empty() ? line : subject + ": " + line);
}

void reportError(std::string_view message) {
    flushWarnings();
    printLine("error", message);
    ++gathered().errorCount;
}

std::size_t errorCount() {
    return gathered().errorCount;
}

void reportOutput(std::string_view path) {
    flushWarnings();
    showStatusLine("");
    std::fputs(fmt::format("{}\n", path).c_str(), stdout);
    std::fflush(stdout);
}

void showStatusLine(std::string_view line) {
    if (line.empty() ? !gathered().showsStatusLine : isQuiet() || !::isatty(STDERR_FILENO))
        return;
    // Wrapping is switched off meanwhile, since a line that wrapped could not be replaced.
    std::fputs(fmt::format("\r\x1B[K\x1B[?7l{}\x1B[?7h\r", printable(line)).c_str(), stderr);
    gathered().showsStatusLine = !line.empty();
}

void setWarningSubject(std::string subject) {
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
