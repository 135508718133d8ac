#include "runtime/cad/editor/AcEditor.h"

#include <algorithm>

namespace sheetwright {

RX_DEFINE_CLASS(AcEditor, AcRxObject, u"");

void AcEditor::announceDatabase(AcDbDatabase& database) {
    for (AcEditorReactor* reactor : std::vector(reactors_))
        if (std::ranges::count(reactors_, reactor) > 0)
            reactor->databaseConstructed(&database);
}

AcEditor& acedEditor() {
    static AcEditor editor;
    return editor;
}

} // namespace sheetwright
