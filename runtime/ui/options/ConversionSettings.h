// The settings that the module reads and writes by number, as the options start them off.
#pragma once

#include "runtime/system/com/Variant.h"
#include "runtime/ui/options/Options.h"
#include "runtime/ui/protocol/Setting.h"

#include <map>

namespace sheetwright::ui {

using ConversionSettings = std::map<Setting, Variant>;

PdfStandard standardOf(const Options& options);

/// Reads the password files. One that cannot be read, or is empty, is an error: the PDF would be left open.
ConversionSettings settingsFrom(const Options& options);

} // namespace sheetwright::ui
