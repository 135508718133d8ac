// Tells reactors what happens in the editor.
#pragma once

#include "runtime/cad/rx/AcRxObject.h"

#include <vector>

namespace sheetwright {

class AcDbDatabase;

class AcEditorReactor {
public:
    virtual ~AcEditorReactor() = default;

    virtual void databaseConstructed(AcDbDatabase* database) = 0;
};

/// In the system registry as "AcEditor". A reactor may remove itself while it is being told.
class AcEditor final : public AcRxObject {
    RX_DECLARE_CLASS(AcEditor);

public:
    void addReactor(AcEditorReactor* reactor) { reactors_.push_back(reactor); }
    void removeReactor(AcEditorReactor* reactor) { std::erase(reactors_, reactor); }

    void announceDatabase(AcDbDatabase& database);

private:
    std::vector<AcEditorReactor*> reactors_;
};

AcEditor& acedEditor();

} // namespace sheetwright
