// Handing a finished PDF to the user's own programs.
#pragma once

#include "runtime/ui/options/Options.h"
#include "runtime/ui/protocol/Classes.h"

#include <string_view>

namespace sheetwright::ui {

/// A viewer that fails is only a warning, since the PDF is what was asked for.
bool viewDocument(const Options& options, std::u16string_view path);
MailResult mailDocument(const Options& options, std::u16string_view path);
/// Reports its failure in an error line.
bool sendForReview(const Options& options, std::u16string_view path);

} // namespace sheetwright::ui
