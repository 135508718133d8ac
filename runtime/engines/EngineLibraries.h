// The seven companion libraries of the PDF library, as built-in libraries of the loader.
#pragma once

namespace sheetwright::engines {

void registerLibraries();

} // namespace sheetwright::engines
