// Talking to the user. Everything goes to standard error; standard output is kept for results.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright::ui {

/// Without its line end; nothing at the end of the input.
std::optional<std::string> readLine(std::FILE* input);

/// Prints a line, which may hold names from a drawing.
void say(std::string_view line);

/// Asks "question [fallback]: " and gives the answer, empty for the fallback; nothing at the end of the
/// input.
std::optional<std::string> ask(std::string_view question, std::string_view fallback);

/// The items between the separators, trimmed and without the empty ones.
std::vector<std::string> splitList(std::string_view text, char separator);

} // namespace sheetwright::ui
