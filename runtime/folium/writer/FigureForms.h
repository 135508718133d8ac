// The forms through which recurring figures are painted, such as the letters of a stroke font: one for each
// distinct path of a document that recurs often enough to be worth an object. A form sets no state of its
// own, so each placement paints it in the colour, width and dashes in force there, exactly as the path
// itself would be painted.
#pragma once

#include "runtime/folium/api/PathData.h"
#include "runtime/folium/objects/ObjectDoc.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace sheetwright::folium {

class FigureForms {
public:
    /// How far a stroke may reach beyond the path's points for its form to hold all of it.
    static constexpr double kStrokeRoom = 36;

    explicit FigureForms(ObjectDoc& doc) : doc_(doc) {}

    /// The form that paints `data` with the operator; none while the path has been painted too few times
    /// for a form of its own to be smaller than its copies.
    const Node* formFor(PathData data, std::string_view paintOperator);

private:
    struct Figure {
        int placements = 0;
        Node form;
    };

    Node makeForm(PathData data, std::string_view paintOperator);

    ObjectDoc& doc_;
    std::unordered_map<std::string, Figure> figures_; // by operator and data
    std::string key_;
};

} // namespace sheetwright::folium
