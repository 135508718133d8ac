// The one place that loads, starts, binds, stops and unloads the PDF library and its companion libraries.
#pragma once

namespace sheetwright {

/// True when the session is open, at once when it already is. After a failure nothing is left loaded or
/// running.
bool OpenFoliumSession();

/// Does nothing when the session is closed. A closed session can be opened again.
void CloseFoliumSession();

/// Whether the converter reports its 3-D component. It is asked once in a process.
bool Is3DSupportInstalled();

} // namespace sheetwright
