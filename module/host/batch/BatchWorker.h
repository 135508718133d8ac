// Converts the drawing that a running batch has just opened.
#pragma once

namespace sheetwright {

class PDFCreator;

/// Takes the layouts, layers and options from the batch's records, makes one PDF or one for each layout, and
/// logs the outcome. False unless every PDF was made.
bool SetupBatchLayouts(PDFCreator& creator);

} // namespace sheetwright
