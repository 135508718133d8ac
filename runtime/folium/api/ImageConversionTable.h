// Turning image files and PDF pages into converted image files. A library need not offer this table.
#pragma once

#include "runtime/folium/api/Handles.h"

namespace sheetwright::folium {

enum class PageColors { Color = 2, Monochrome = 3 };

struct PageConversionParameters {
    /// Of a document that was opened from a file. Its groups show as DocTree.setOcgState has left them.
    Page* page = nullptr;
    FilePath outputFile;
    PageColors colorSpace = PageColors::Color;
};

struct ImageConversionTable {
    void (*convertImageFile)(const FilePath& source, const FilePath& output);
    /// The resolution is the library's choice.
    void (*convertWithParams)(const PageConversionParameters& parameters);
};

} // namespace sheetwright::folium
