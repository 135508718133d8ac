// The plot style tables that a batch is told to plot with, found before any drawing is converted.
#pragma once

#include "runtime/ui/options/Options.h"

namespace sheetwright {

/// Replaces each name by the path of its table. A name with a folder in it is that file; one without is
/// sought in the plot-style paths, then among the built-in tables, where "greyscale" is spelled "grayscale".
/// Throws `ui::UsageError` for a table that cannot be found or read, since the batch would plot without it.
void findPlotStyles(ui::Options& options);

} // namespace sheetwright
