// The first half of the plot route: prepares the drawing, has the host plot the layout, and takes all changes
// back.
#pragma once

#include "runtime/ui/protocol/Classes.h"

#include <string_view>

namespace sheetwright {

struct ConverterState;
struct LayoutPageSetup;

/// Plots the current layout, whose set-up is given, into a PDF file, and leaves in the state the layout's
/// record that the plotted page is to be finished with. A failed or cancelled plot has been reported.
ui::PrintJobResult ConvertLayoutByPrinting(ConverterState& state, const LayoutPageSetup& setup,
                                           std::u16string_view pdfPath);

} // namespace sheetwright
