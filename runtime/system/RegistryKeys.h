// The registry keys through which the installation, the module and the printer find one another.
#pragma once

#include <string_view>

namespace sheetwright {

/// Per machine. Its default value is the folder that holds the PDF library and its companions.
constexpr std::u16string_view kConverterInstallKey =
    u"Software\\Tavenor\\Scrivell Brandor\\2017\\InstallPath";

/// Per machine. Its value "Path" is the converter's folder.
constexpr std::u16string_view kConverterAppPathKey =
    u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\ScrivBrand.exe";

/// Per machine. Its default value is the folder below which the cover sheet of a combined batch lies.
constexpr std::u16string_view kPdfProductInstallKey =
    u"Software\\Tavenor\\Tavenor Scrivell\\2017\\InstallPath";

/// Per machine. Holds the module's switches, such as "FormXEnable".
constexpr std::u16string_view kModuleSwitchesKey = u"Software\\Tavenor\\Scrivell Plotscribe\\2017";

/// Per user. Each subkey describes one print job, or holds an output path for the next conversion.
constexpr std::u16string_view kPrinterJobControlKey =
    u"Software\\Tavenor\\Scrivell Brandor\\PrinterJobControl";

/// The "JobOptions" of a print job whose page may hold nothing transparent.
constexpr std::u16string_view kArchivalJobOptions = u"PDF/A-1b";

} // namespace sheetwright
