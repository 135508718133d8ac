/*
 * Parses menu files into plain data and keeps the loaded groups beside a menu bar. A bar entry
 * refers to its group and menu by name, so unloading a group clears the bar by name as well. The
 * groups sit in a linked list, which keeps a returned reference or pointer valid while other
 * groups come and go.
 */
#include "runtime/cad/editor/Workspace.h"

#include "runtime/system/Limits.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/Files.h"

#include <algorithm>

namespace sheetwright {
namespace {

// After "***POP1", the line "[File]" sets the title and "[Open]_open" adds an item with label
// "Open" and command "_open". Labels before the first menu or toolbar heading are ignored.
MenuGroup parseMenuFile(std::u16string_view text) {
    constexpr std::u16string_view kGroupHeading = u"***MENUGROUP=";
    MenuGroup group;
    Menu* menu = nullptr;
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        // A last line without a line break ends at the end of the text.
        end = std::min(text.find(u'\n', start), text.size());
        const std::u16string_view line = trimmed(text.substr(start, end - start));
        const std::size_t labelEnd = line.find(u']');
        if (line.starts_with(kGroupHeading)) {
            group.name = line.substr(kGroupHeading.size());
        } else if (line.starts_with(u"***")) {
            // The pointer leads into a vector that may move when it grows. It is replaced at each
            // such growth, so it stays valid until the next heading.
            menu = &(line.starts_with(u"***POP") ? group.menus : group.toolbars).emplace_back();
        } else if (menu && line.starts_with(u'[') && labelEnd != std::u16string_view::npos) {
            const std::u16string label(line.substr(1, labelEnd - 1));
            if (menu->title.empty())
                menu->title = label;
            else
                menu->items.push_back({label, std::u16string(line.substr(labelEnd + 1))});
        }
    }
    return group;
}

} // namespace

MenuGroup& Workspace::loadMenuGroup(std::u16string_view path) {
    MenuGroup group = parseMenuFile(fromUtf8(readFile(path, limits::kMaxSettingsFileSize)));
    if (group.name.empty() || findMenuGroup(group.name))
        throw FileError(path, "does not declare a new menu group");
    return groups_.emplace_back(std::move(group));
}

void Workspace::unloadMenuGroup(std::u16string_view name) {
    std::erase_if(menuBar_, [&](const BarEntry& entry) { return equalsIgnoringCase(entry.group, name); });
    groups_.remove_if([&](const MenuGroup& group) { return equalsIgnoringCase(group.name, name); });
}

MenuGroup* Workspace::findMenuGroup(std::u16string_view name) {
    const auto found = std::ranges::find_if(
        groups_, [&](const MenuGroup& group) { return equalsIgnoringCase(group.name, name); });
    return found == groups_.end() ? nullptr : &*found;
}

void Workspace::insertInMenuBar(const MenuGroup& group, std::size_t menuIndex, std::ptrdiff_t position) {
    // With three entries, position -1 becomes 0 and 9 becomes 3. A menu index out of range throws
    // from at() and leaves the bar as it was.
    menuBar_.insert(menuBar_.begin() + std::clamp<std::ptrdiff_t>(position, 0, std::ssize(menuBar_)),
                    {group.name, group.menus.at(menuIndex).title});
}

Workspace& hostWorkspace() {
    static Workspace workspace;
    return workspace;
}

} // namespace sheetwright
