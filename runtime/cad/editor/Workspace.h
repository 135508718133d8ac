// Menus, toolbars, and expressions queued for an idle moment. A host without a window shows none of
// them and evaluates nothing, so they are plain data.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

/// An entry of a pull-down menu, or a button of a toolbar.
struct MenuItem {
    /// By file name; they are sought on the support path.
    void setBitmaps(std::u16string_view small, std::u16string_view large) {
        smallBitmap = small;
        largeBitmap = large;
    }

    std::u16string label;
    std::u16string command;
    bool enabled = true;
    std::u16string smallBitmap;
    std::u16string largeBitmap;
};

struct Menu {
    std::u16string title;
    std::vector<MenuItem> items;
};

struct MenuGroup {
    std::u16string name;
    std::vector<Menu> menus;
    std::vector<Menu> toolbars;
};

class Workspace {
public:
    struct BarEntry {
        std::u16string group;
        std::u16string title;
    };

    /// In a menu file "***MENUGROUP=name" names the group, and "***POP1" or "***TOOLBARS" starts a menu or a
    /// toolbar. Its first "[text]" line is the title, and each further "[label]command" an item.
    /// Throws `FileError` for a file that cannot be read, or whose group is unnamed or loaded already.
    MenuGroup& loadMenuGroup(std::u16string_view path);
    /// Takes its menus out of the bar, too.
    void unloadMenuGroup(std::u16string_view name);
    MenuGroup* findMenuGroup(std::u16string_view name);

    /// Before the bar's menu at `position`, or at the nearer end.
    void insertInMenuBar(const MenuGroup& group, std::size_t menuIndex, std::ptrdiff_t position);
    const std::vector<BarEntry>& menuBar() const { return menuBar_; }

    void queueExpression(std::u16string expression) { queuedExpressions_.push_back(std::move(expression)); }
    const std::vector<std::u16string>& queuedExpressions() const { return queuedExpressions_; }

private:
    std::list<MenuGroup> groups_;
    std::vector<BarEntry> menuBar_;
    std::vector<std::u16string> queuedExpressions_;
};

Workspace& hostWorkspace();

} // namespace sheetwright
