// Makes the layouts of a drawing that was just read what the rest of the host relies on.
#pragma once

namespace sheetwright {

class AcDbDatabase;

/// Afterwards the model and every paper space with content has a layout, and tab orders count from the
/// model's 0. A sheet with content starts with its own viewport, numbered 1, and its other viewports count
/// from 2; a sheet without content is empty. Doing it again changes nothing.
void completeLayouts(AcDbDatabase& database);

} // namespace sheetwright
