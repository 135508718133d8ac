// Makes outlines of loose line art, so that it can serve as a clip.
#pragma once

namespace sheetwright {

class GeometricPath;

/// Rebuilds the path with subpaths whose ends meet joined into one, turning them round where needed. Lone
/// moves, lines without length and the close operations disappear.
void NormalizePath(GeometricPath& path);

} // namespace sheetwright
