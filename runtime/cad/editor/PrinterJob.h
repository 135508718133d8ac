// How whoever starts a plot tells the PDF printer what to do with it: by values under a registry key that is
// named after the job.
#pragma once

#include <string>
#include <string_view>

namespace sheetwright {

/// The per-user key of the job that plots this layout of this drawing.
std::u16string printerJobKey(std::u16string_view drawingPath, std::u16string_view layoutName);

/// A triangular solid on a layer whose name begins so is a marker, which the printer passes on untouched: as
/// a filled path of its own with three points and no close, in its place in the order, whatever the view and
/// the plot styles.
constexpr std::u16string_view kMarkerLayerPrefix = u"Tavenor Layer marker layer - ";

} // namespace sheetwright
