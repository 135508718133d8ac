// The classes of entities that the module draws itself, or prepares for, instead of leaving them to their
// own `worldDraw`. To add one, write its handler and list it in RegisterDrawOverrides.
#pragma once

#include "runtime/cad/rx/AcRxObject.h"

#include <vector>

namespace sheetwright {

class AcDbEntity;
class PdfGiWorldGeometry;

/// Like `worldDraw`, a handler answers false to have the entity's `viewportDraw` run as well.
using DrawOverride = bool (*)(PdfGiWorldGeometry& geometry, const AcDbEntity& entity);

class DrawOverrideRegistry {
public:
    static DrawOverrideRegistry& instance();

    /// For entities of exactly this class: a derived one does not inherit the handler.
    void add(const AcRxClass* rxClass, DrawOverride handler);

    /// Null when the class draws itself.
    DrawOverride find(const AcRxClass* rxClass) const {
        return rxClass->index() < handlers_.size() ? handlers_[rxClass->index()] : nullptr;
    }

private:
    std::vector<DrawOverride> handlers_;
};

void RegisterDrawOverrides();

} // namespace sheetwright
