// What stands for windows in a program that has none: handles that only remember whether they take
// input, and message boxes as lines on standard error.
#pragma once

#include <cstdint>
#include <string_view>

namespace sheetwright {

/// A number, because that is how a window travels to the user-interface server.
using WindowHandle = std::int32_t;

constexpr WindowHandle kHostMainWindow = 1;
constexpr WindowHandle kBatchWindow = 2;

void EnableWindow(WindowHandle window, bool enable);
bool IsWindowEnabled(WindowHandle window);

enum class MessageIcon { Information, Exclamation, Stop };

/// Every box explains why something was not done, so each is an error line whatever its icon.
/// The caption is shown unless it merely repeats the program's name.
void showMessageBox(std::u16string_view text, std::u16string_view caption, MessageIcon icon);

} // namespace sheetwright
