// The forms through which recurring figures are painted, such as the letters of a stroke font: one for each
// distinct path of a document that recurs often enough to be worth an object. A form sets no state of its
// own, so each placement paints it in the colour, width and dashes in force there, exactly as the path
// itself would be painted.
#pragma once

#include "runtime/folium/api/PathData.h"
#include "runtime/folium/objects/ObjectDoc.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace sheetwright::folium {

class FigureData;

class FigureForms {
public:
    /// How far a stroke may reach beyond the path's points for its form to hold all of it.
    static constexpr double kStrokeRoom = 36;

    explicit FigureForms(ObjectDoc& doc);

    /// The form that paints the figure with the operator; none while the figure's data have been painted too
    /// few times for a form of their own to be smaller than their copies.
    const Node* formFor(const FigureData& figure, PaintOp op);

private:
    struct Figure {
        int placements = 0;
        Node form;
    };

    Figure& figureOf(const FigureData& figure, PaintOp op);
    Node makeForm(PathData data, std::string_view paintOperator);

    ObjectDoc& doc_;
    const std::uint64_t serial_;                      // tells these forms from those of documents before
    std::unordered_map<std::string, Figure> figures_; // by operator and data
    std::string key_;
};

/// The operator that paints a path, such as "S" or "f*".
std::string_view operatorOf(PaintOp op);

} // namespace sheetwright::folium
