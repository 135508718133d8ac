// What a page's content paints, read back with forms expanded and everything in page points.
#pragma once

#include "tests/support/Geometry.h"
#include "tests/support/Picture.h"

#include <string>
#include <vector>

class QPDFObjectHandle;

namespace sheetwright::test {

struct Subpath {
    std::vector<Point> points; ///< Where its segments start and end; no control points.
    int curves = 0;
    bool closed = false;

    /// Along its chords.
    double length() const;
};

struct Path {
    std::vector<Subpath> subpaths;
    bool stroked = false;
    bool filled = false;
    Colour strokeColour;
    Colour fillColour;
    bool patterned = false;
    double strokeOpacity = 1;
    double fillOpacity = 1;
    double lineWidth = 1;
    int lineCap = 0;
    int lineJoin = 0;
    std::vector<double> dashes;
    double dashPhase = 0;
    std::vector<std::string> layers; ///< The optional content around it, outermost first.

    Box bounds() const;
};

struct Content {
    std::vector<Path> paths;
    std::vector<Box> images;
    int formPlacements = 0;
};

Content readContent(QPDFObjectHandle page);

} // namespace sheetwright::test
