/*
 * Remembers which windows were disabled, and turns message boxes into error reports.
 */
#include "runtime/system/Window.h"

#include "runtime/system/Diagnostics.h"
#include "runtime/system/Text.h"

#include <set>

namespace sheetwright {
namespace {

// Only disabled windows are held, so a handle never seen before counts as enabled.
std::set<WindowHandle> disabledWindows;

} // namespace

void EnableWindow(WindowHandle window, bool enable) {
    if (enable)
        disabledWindows.erase(window);
    else
        disabledWindows.insert(window);
}

bool IsWindowEnabled(WindowHandle window) {
    return !disabledWindows.contains(window);
}

void showMessageBox(std::u16string_view text, std::u16string_view caption, MessageIcon) {
    // A caption such as "SheetWright" is dropped too, since case is ignored.
    const bool showsCaption = !caption.empty() && !equalsIgnoringCase(caption, u"sheetwright");
    reportError(showsCaption ? toUtf8(caption) + ": " + toUtf8(text) : toUtf8(text));
}

} // namespace sheetwright
