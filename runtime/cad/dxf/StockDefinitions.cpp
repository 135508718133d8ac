/*
 * Looks up built-in hatch patterns and linetypes by name, ignoring case. Patterns are kept as
 * families of parallel lines and are turned into hatch lines on each request, while linetypes are
 * kept as dash lists that a suffix on the name can rescale. The tables are built on first use and
 * stay constant, so scaling is done on copies.
 */
#include "runtime/cad/dxf/StockDefinitions.h"

#include "runtime/cad/geometry/Angles.h"
#include "runtime/system/Text.h"

#include <map>

namespace sheetwright::dxf {
namespace {

/// Parallel lines, described along and across themselves, in sixteenths of an inch.
struct Family {
    double degrees = 0;
    double spacing = 0;
    // Shift of the first line from the origin, along the lines and then across them, so {0, -2}
    // moves it 2/16 inch sideways at any angle.
    AcGeVector2d start;
    std::vector<double> dashes;
    // Shift of each line along itself against its neighbour. The upright lines of BRICK have
    // dashes, gaps and a stagger of 4, so the joints alternate from course to course.
    double stagger = 0;

    hatch::PatternLine inInches() const {
        constexpr double kSixteenth = 1.0 / 16;
        const double angle = toRadians(degrees);
        // Start and offset are set up in the lines' own axes and then turned. ANSI31, with 45
        // degrees and a spacing of 2, has an offset of (0, 0.125) before the turn and about
        // (-0.088, 0.088) after it.
        hatch::PatternLine line{angle, AcGePoint2d::kOrigin + start.rotatedBy(angle) * kSixteenth,
                                AcGeVector2d(stagger, spacing).rotatedBy(angle) * kSixteenth, dashes};
        for (double& dash : line.dashes)
            dash *= kSixteenth;
        return line;
    }
};

template <class Value>
using ByName = std::map<std::u16string_view, Value, LessIgnoringCase>;

} // namespace

std::vector<hatch::PatternLine> stockPattern(std::u16string_view name) {
    static const ByName<std::vector<Family>> patterns = {
        {u"ANSI31", {{45, 2}}},
        {u"ANSI32", {{45, 6}, {45, 6, {0, -2}}}},
        {u"ANSI33", {{45, 4}, {45, 4, {2, -2}, {2, -1}}}},
        {u"ANSI34", {{45, 12}, {45, 12, {0, -2}}, {45, 12, {0, -4}}, {45, 12, {0, -6}}}},
        {u"ANSI35", {{45, 4}, {45, 4, {2, -2}, {5, -1, 0, -1}}}},
        {u"ANSI36", {{45, 2, {}, {5, -1, 0, -1}, 3.5}}},
        {u"ANSI37", {{45, 2}, {135, 2}}},
        {u"ANSI38", {{45, 2}, {135, 2, {}, {5, -3}, 4}}},
        {u"BRICK", {{0, 4}, {90, 4, {}, {4, -4}, 4}}},
        {u"DASH", {{0, 2, {}, {2, -2}, 2}}},
        {u"DOTS", {{0, 1, {}, {0, -1}, 0.5}}},
        {u"LINE", {{0, 2}}},
        {u"NET", {{0, 2}, {90, 2}}},
        {u"NET3", {{0, 2}, {60, 2}, {120, 2}}},
        {u"SQUARE", {{0, 2, {}, {2, -2}}, {90, 2, {}, {2, -2}}}},
    };
    std::vector<hatch::PatternLine> lines;
    if (const auto found = patterns.find(name); found != patterns.end())
        for (const Family& family : found->second)
            lines.push_back(family.inInches());
    return lines;
}

std::vector<double> stockLinetype(std::u16string_view name) {
    static const ByName<std::vector<double>> linetypes = {
        {u"BORDER", {0.5, -0.25, 0.5, -0.25, 0, -0.25}},
        {u"CENTER", {1.25, -0.25, 0.25, -0.25}},
        {u"DASHDOT", {0.5, -0.25, 0, -0.25}},
        {u"DASHED", {0.5, -0.25}},
        {u"DIVIDE", {0.5, -0.25, 0, -0.25, 0, -0.25}},
        {u"DOT", {0, -0.25}},
        {u"DOTTED", {0, -0.25}},
        {u"HIDDEN", {0.25, -0.125}},
        {u"PHANTOM", {1.25, -0.25, 0.25, -0.25, 0.25, -0.25}},
    };
    // Each also comes at double and at half its size.
    for (const auto& [suffix, scale] :
         {std::pair<std::u16string_view, double>{u"", 1}, {u"X2", 2}, {u"2", 0.5}}) {
        // The empty suffix fits every name, so a plain name is found first and unscaled. HIDDENX2
        // gives 0.5, -0.25 and HIDDEN2 gives 0.125, -0.0625. This test also keeps the subtraction
        // below from passing zero.
        if (!endsWithIgnoringCase(name, suffix))
            continue;
        if (const auto found = linetypes.find(name.substr(0, name.size() - suffix.size()));
            found != linetypes.end()) {
            std::vector<double> dashes = found->second;
            for (double& dash : dashes)
                dash *= scale;
            return dashes;
        }
    }
    return {};
}

} // namespace sheetwright::dxf
