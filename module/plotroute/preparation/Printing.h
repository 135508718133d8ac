// Plots through the PDF printer, which is told where to write by its job control in the registry.
#pragma once

#include "runtime/ui/protocol/Classes.h"

#include <string_view>

namespace sheetwright {

/// Plots the current layout of the current document into the file. Nothing else is left behind.
ui::PrintJobResult PlotActiveLayout(std::u16string_view pdfPath);

} // namespace sheetwright
