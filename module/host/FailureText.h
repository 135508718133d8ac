// What the user is told when a conversion, or the mailing of its result, did not succeed.
#pragma once

#include "module/conversion/ConversionResult.h"
#include "runtime/ui/protocol/Classes.h"
#include "runtime/ui/protocol/TextId.h"

#include <string>

namespace sheetwright {

class PDFCreator;

std::string ConversionFailureText(ConversionResult result, const PDFCreator& session);
TextId MailFailureText(ui::MailResult result);

} // namespace sheetwright
