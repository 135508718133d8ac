// Where the dashes of a linetype fall along a length. This is arithmetic only; nothing here draws.
#pragma once

#include "runtime/cad/database/tables/AcDbLinetypeTableRecord.h"

#include <functional>
#include <optional>

namespace sheetwright {

/// A linetype at some scale. It borrows the record.
struct DashPattern {
    const AcDbLinetypeTableRecord* linetype = nullptr;
    double scale = 1; ///< from the record's lengths to model units

    const std::vector<AcDbLinetypeDash>& elements() const { return linetype->dashes(); }
    double length() const { return linetype->patternLength() * scale; }
    /// 0 when the pattern begins with a dot or a gap.
    double firstDash() const;
    bool hasShapesOrTexts() const;
    DashPattern scaledBy(double factor) const { return {linetype, scale * factor}; }

    /// False when the pattern has no length, or when it would take too many dashes to cover `curveLength`.
    bool canCover(double curveLength) const;
};

/// One stroke of the pen, by its distances from the start of the curve.
struct Dash {
    double from = 0;
    double to = 0;
    /// Where the pattern has it, when it is a dot. At an end of the curve even a dot is drawn out to that
    /// end.
    std::optional<double> dot;
};

struct DashLayout {
    DashPattern pattern;
    double length = 0; ///< of the curve
    int count = 0;     ///< whole repetitions
    /// How far into the pattern the curve starts. When it is negative the pattern starts inside the curve,
    /// and the first and last dash are drawn out to the ends.
    double offset = 0;

    /// The repetitions that touch a part of the curve, measured from that part's start.
    DashLayout part(double from, double partLength) const;

    /// Visits what lies between two distances along the curve, cut to them, in order. The work does not
    /// depend on how far along they are.
    void forEachDash(double from, double to, const std::function<void(const Dash&)>& visit) const;
    void forEachDash(const std::function<void(const Dash&)>& visit) const { forEachDash(0, length, visit); }
};

/// Lays the pattern so that the curve begins and ends with equal parts of its first dash.
DashLayout CenterLinetypeOnLength(const DashPattern& pattern, double length);

/// Stretches the pattern so that the nearest whole number of repetitions fills the length, as a closed curve
/// needs. Less than half a repetition gives a count of 0.
DashLayout FitLinetypeToLength(const DashPattern& pattern, double length);

bool IsPenDownAt(const DashLayout& layout, double distance);

} // namespace sheetwright
