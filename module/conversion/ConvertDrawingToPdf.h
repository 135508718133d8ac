// The document driver, through which every conversion runs: one open drawing becomes one PDF file.
#pragma once

#include "module/conversion/ConversionResult.h"

namespace sheetwright {

class AcDbDatabase;
class PDFCreator;

/// Converts the database, or the working one when it is null, and leaves it and the host as they were,
/// however that ends. `Success` also stands for a stop that is no error; `outputWritten` tells them apart.
/// Errors of the user-interface server pass to the caller.
ConversionResult ConvertDrawingToPdf(PDFCreator& creator, AcDbDatabase* database);

} // namespace sheetwright
