#include "runtime/cad/editor/AcEdCommandStack.h"

#include "runtime/system/Text.h"

#include <algorithm>

namespace sheetwright {

RX_DEFINE_CLASS(AcEdCommandStack, AcRxObject, u"");

Acad::ErrorStatus AcEdCommandStack::addCommand(std::u16string_view group, std::u16string_view globalName,
                                               std::u16string_view localName, AcEdCommandFlags flags,
                                               void (*function)()) {
    if (lookupCmd(u'_' + std::u16string(globalName)))
        return Acad::eDuplicateKey;
    commands_.push_back(
        {std::u16string(group), std::u16string(globalName), std::u16string(localName), flags, function});
    return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeCmd(std::u16string_view group, std::u16string_view globalName) {
    const auto removed = std::erase_if(commands_, [&](const AcEdCommand& command) {
        return equalsIgnoringCase(command.group, group) && equalsIgnoringCase(command.globalName, globalName);
    });
    return removed > 0 ? Acad::eOk : Acad::eKeyNotFound;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(std::u16string_view group) {
    const auto removed = std::erase_if(
        commands_, [&](const AcEdCommand& command) { return equalsIgnoringCase(command.group, group); });
    return removed > 0 ? Acad::eOk : Acad::eKeyNotFound;
}

const AcEdCommand* AcEdCommandStack::lookupCmd(std::u16string_view name) const {
    const bool isGlobal = name.starts_with(u'_');
    name.remove_prefix(isGlobal ? 1 : 0);
    const auto found = std::ranges::find_if(commands_, [&](const AcEdCommand& command) {
        return equalsIgnoringCase(command.globalName, name) ||
               (!isGlobal && equalsIgnoringCase(command.localName, name));
    });
    return found == commands_.end() ? nullptr : &*found;
}

AcEdCommandStack& acedRegCmds() {
    static AcEdCommandStack commands;
    return commands;
}

} // namespace sheetwright
