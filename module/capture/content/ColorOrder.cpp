/*
 * Compares colours step by step, from the presence of a colour space through its family and
 * component count to the values, so that each step only meets colours alike in the earlier ones.
 */
#include "module/capture/content/ColorOrder.h"

#include "module/platform/folium/FoliumTables.h"

#include <algorithm>

namespace sheetwright {
namespace {

using folium::GraphicsState;

std::strong_ordering compareIfSet(const GraphicsState& a, const GraphicsState& b, std::uint32_t flag,
                                  folium::Color GraphicsState::*color) {
    const bool aIsSet = a.flags & flag;
    const bool bIsSet = b.flags & flag;
    // The operands are swapped in the second case so that a set colour sorts first. Two unset
    // colours are equal, whatever values they still hold.
    return aIsSet && bIsSet ? CompareColorValues(a.*color, b.*color) : bIsSet <=> aIsSet;
}

} // namespace

std::strong_ordering CompareColorValues(const folium::Color& x, const folium::Color& y) {
    // A colour without a space sorts first, and the table is not asked about a null space.
    if (!x.space || !y.space)
        return (x.space != nullptr) <=> (y.space != nullptr);
    if (const auto order = PageScan.colorSpaceFamily(x.space) <=> PageScan.colorSpaceFamily(y.space);
        order != 0)
        return order;
    const int count = PageScan.colorSpaceComps(x.space);
    if (const auto order = count <=> PageScan.colorSpaceComps(y.space); order != 0)
        return order;

    // Keeps the comparison inside the array when a space has more components than it stores.
    const int stored = std::min(count, static_cast<int>(x.components.size()));
    return std::lexicographical_compare_three_way(x.components.begin(), x.components.begin() + stored,
                                                  y.components.begin(), y.components.begin() + stored);
}

std::strong_ordering CompareFillStrokeColors(const GraphicsState& a, const GraphicsState& b) {
    const std::strong_ordering fills = compareIfSet(a, b, GraphicsState::kFillColor, &GraphicsState::fill);
    return fills != 0 ? fills : compareIfSet(a, b, GraphicsState::kStrokeColor, &GraphicsState::stroke);
}

} // namespace sheetwright
