// The automation object of a layout.
#pragma once

#include "runtime/cad/editor/automation/HostAutomation.h"

#include <memory>

namespace sheetwright {

class AcApDocument;

/// Raises a ComError when the document has been closed.
AcApDocument& documentOrRaise(const std::weak_ptr<AcApDocument>& document);

ComPtr<IHostLayout> makeLayoutObject(std::weak_ptr<AcApDocument> document, AcDbObjectId layoutId);

} // namespace sheetwright
