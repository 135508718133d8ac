// The commands that the host knows, in groups, each under a global and a local name.
#pragma once

#include "runtime/cad/rx/AcRxObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

enum AcEdCommandFlags : int {
    ACRX_CMD_MODAL = 0,
    ACRX_CMD_SESSION = 0x200000, ///< Belongs to no document, and so may close the one that it was sent to.
};

struct AcEdCommand {
    std::u16string group;
    std::u16string globalName;
    std::u16string localName;
    AcEdCommandFlags flags = ACRX_CMD_MODAL;
    void (*function)() = nullptr; ///< Reads its input from the command line itself.
};

/// In the system registry as "ACAD_REGISTERED_COMMANDS". Case does not matter in names.
class AcEdCommandStack final : public AcRxObject {
    RX_DECLARE_CLASS(AcEdCommandStack);

public:
    Acad::ErrorStatus addCommand(std::u16string_view group, std::u16string_view globalName,
                                 std::u16string_view localName, AcEdCommandFlags flags, void (*function)());
    Acad::ErrorStatus removeCmd(std::u16string_view group, std::u16string_view globalName);
    Acad::ErrorStatus removeGroup(std::u16string_view group);

    /// By either name; a leading underscore asks for the global one. Null when there is none.
    const AcEdCommand* lookupCmd(std::u16string_view name) const;

private:
    std::vector<AcEdCommand> commands_;
};

AcEdCommandStack& acedRegCmds();

} // namespace sheetwright
