// A pen for shape fonts that gathers each unbroken stroke into a polyline, with its arcs as chords.
#pragma once

#include "formats/shx/GlyphDraw.h"

#include <functional>
#include <span>
#include <vector>

namespace sheetwright::typeset {

class PolylinePen final : public GlyphDraw {
public:
    using Receiver = std::function<void(std::span<const AcGePoint3d>)>;

    /// The receiver gets a stroke, transformed, when the pen is lifted from it.
    PolylinePen(double deviation, Receiver receiver)
        : deviation_(deviation), receiver_(std::move(receiver)) {}

    void moveTo(const AcGePoint3d& point) override;
    void lineTo(const AcGePoint3d& point) override;
    void arc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius,
             const AcGeVector3d& startVector, double sweep) override;

private:
    double deviation_;
    Receiver receiver_;
    std::vector<AcGePoint3d> stroke_{AcGePoint3d()};
};

} // namespace sheetwright::typeset
