// The handlers of the module's commands. Each reads its own input from the command line and, when it
// does not succeed, says why in one line and tells the host.
#pragma once

#include "runtime/ui/protocol/Records.h"

namespace sheetwright {

class PDFCreator;

// Each converts the working drawing, and then has the PDF shown if the settings say so, mailed, or sent for
// review.
void PdfCommand();
void PdfMailCommand();
void PdfReviewCommand();

void PdfSettingsCommand();

/// "_R" offers the automation object and "_U" withdraws it; "_C" converts for a running `CreatePDF`.
void PdfElCommand();

/// Sets the route for the rest of the process: 0 chosen for each layout, 1 always by plotting, 2 never.
void PdfMethodCommand();

/// Sends the conversion's job record, if it keeps one.
void LogCommandJob(PDFCreator& session, JobCommandInfo command);

} // namespace sheetwright
