// What the user is told on standard error. Warnings are gathered by cause, so that ten thousand
// entities with one problem make one line with a count. Any thread may report.
//
// The count is of things, not of events: an entity that is drawn on four pages, or in a block that a
// hundred references place, counts once, since the warning tells what is in the drawing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

/// Notes that `count` things were lost or changed: `warn("3-D solid not drawn")`. Equal messages are
/// one cause. Write it in lower case and without a full stop; the drawing's name is added. Within a
/// `WarningsAbout`, the thing it names is counted instead, once for each cause.
void warn(std::string_view message, std::size_t count = 1);

/// The same about one thing, which counts once for the cause however often it is warned of.
void warnAbout(const void* thing, std::string_view message);

/// The same about one part of the thing in hand, such as a face of a mesh: each part counts once.
void warnOfPart(std::string_view message, std::size_t part);

/// The same for a cause that is not counted, such as a missing font.
void warnOnce(std::string_view message);

/// Names the thing that the warnings of this thread are about while it lives, such as the entity being
/// drawn. A null thing, such as an entity in no database, leaves that of an outer scope in force.
class [[nodiscard]] WarningsAbout {
public:
    explicit WarningsAbout(const void* thing);
    WarningsAbout(const WarningsAbout&) = delete;
    WarningsAbout& operator=(const WarningsAbout&) = delete;
    ~WarningsAbout();

private:
    const void* outer_;
};

/// What a warning throws on a thread that refuses them.
struct WarningRefused {};

/// While one lives, a warning on this thread throws WarningRefused instead of being gathered: work done
/// ahead of its turn must not warn out of order, and is done again in its turn instead.
class [[nodiscard]] WarningsRefused {
public:
    WarningsRefused();
    WarningsRefused(const WarningsRefused&) = delete;
    WarningsRefused& operator=(const WarningsRefused&) = delete;
    ~WarningsRefused();

private:
    bool outer_;
};

/// Prints the gathered warnings, in the order of their first occurrence, and forgets them.
void flushWarnings();

/// How many warning lines have been printed, or would have been but for `setQuiet`.
std::size_t warningCount();

/// Hands the gathered warnings over instead of printing them.
std::vector<std::string> takeWarnings();

/// The warnings that a forked process gathered, for the process that forked it to gather in its turn.
struct GatheredWarnings {
    struct Cause {
        std::string message;
        std::size_t count = 0;
    };
    /// Whether those gathered before were taken or printed meanwhile.
    bool forgotEarlier = false;
    std::vector<Cause> causes; ///< in the order of their first occurrence
};

/// While one lives, the warnings gathered before it are left out of those gathered. For a forked process
/// that works ahead of its turn, and hands over what it gathered.
class [[nodiscard]] GatheringApart {
public:
    GatheringApart();
    GatheringApart(const GatheringApart&) = delete;
    GatheringApart& operator=(const GatheringApart&) = delete;

    GatheredWarnings take();

private:
    std::size_t forgettings_;
};

/// Gathers them as though they had been warned of here.
void gatherAgain(const GatheredWarnings& warnings);

/// Prints the gathered warnings, then "sheetwright: error: " and the message as it stands.
void reportError(std::string_view message);

/// How many errors have been printed, so that a failure that was explained is not reported twice.
std::size_t errorCount();

/// Prints the path of a finished PDF on standard output, unless that is where the PDF went. The warnings stay
/// gathered: those of a drawing are printed together once it is done, however many PDFs it makes.
void reportOutput(std::string_view path);

/// On a terminal, shows a line that the next one or any message replaces. The empty line removes it.
void showStatusLine(std::string_view line);

/// Without control characters: names from a drawing must not steer the terminal or forge a line.
std::string printable(std::string_view message);

/// Names the drawing that the coming warnings are about, after printing those gathered about another.
void setWarningSubject(std::string subject);

/// A line that was held back, to be printed by another process in its turn.
struct HeldLine {
    enum class Kind : std::uint8_t { Warning, Error, Output };
    Kind kind;
    std::string text; ///< without the program's name and the severity
};

/// While one lives, warnings, errors and the paths of outputs are kept in order instead of being printed, and
/// no status line is shown. For a forked process that works ahead of its turn.
class [[nodiscard]] PrintingHeldBack {
public:
    PrintingHeldBack();
    PrintingHeldBack(const PrintingHeldBack&) = delete;
    PrintingHeldBack& operator=(const PrintingHeldBack&) = delete;
    ~PrintingHeldBack();

    std::vector<HeldLine> take();
};

/// Prints and counts the line as it would have been at first.
void printHeldLine(const HeldLine& line);

/// When quiet, only errors are printed.
void setQuiet(bool quiet);
bool isQuiet();

} // namespace sheetwright
