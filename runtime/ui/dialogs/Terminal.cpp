/*
 * Reads lines from the user and writes prompts and messages. `ask` builds on `readLine` and trims
 * the answer; `splitList` cuts such answers into items.
 */
#include "runtime/ui/dialogs/Terminal.h"

#include "runtime/system/Diagnostics.h"
#include "runtime/system/Limits.h"
#include "runtime/system/Text.h"

#include <algorithm>

namespace sheetwright::ui {

std::optional<std::string> readLine(std::FILE* input) {
    std::string line;
    int character = 0;
    while (line.size() < limits::kMaxInputLineLength && (character = std::getc(input)) != EOF &&
           character != '\n')
        line += static_cast<char>(character);
    // A last line without a line end is still returned; the end of the input shows only when
    // nothing was read before it.
    if (character == EOF && line.empty())
        return std::nullopt;
    if (line.ends_with('\r'))
        line.pop_back();
    return line;
}

void say(std::string_view line) {
    std::fputs((printable(line) + "\n").c_str(), stderr);
}

std::optional<std::string> ask(std::string_view question, std::string_view fallback) {
    std::fputs((printable(question) + " [" + printable(fallback) + "]: ").c_str(), stderr);
    const auto answer = readLine(stdin);
    if (answer)
        return std::string(trimmed(*answer));
    // No Enter was typed, so the cursor still stands behind the question; this ends that line.
    say("");
    return std::nullopt;
}

std::vector<std::string> splitList(std::string_view text, char separator) {
    std::vector<std::string> items;
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        // After the last separator `find` gives `npos`, which is cut to the text's size. "3, 5,,7"
        // gives "3", "5" and "7".
        end = std::min(text.find(separator, start), text.size());
        if (const auto item = trimmed(text.substr(start, end - start)); !item.empty())
            items.emplace_back(item);
    }
    return items;
}

} // namespace sheetwright::ui
