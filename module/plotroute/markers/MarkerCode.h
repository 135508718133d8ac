// A plotted page is a flat list of paths, with no trace of layers or viewports. So small filled triangles,
// the markers, are put between the entities before the plot and found again afterwards. The angle at its apex
// says what a marker means, and its position which viewport it belongs to.
#pragma once

namespace sheetwright {

enum class MarkerCode {
    None = 0,
    Layer = 1, ///< What follows is on the next layer of the context's list.
    Start = 8, ///< A viewport's run of content begins.
    End = 16,  ///< It ends. Calibration markers look the same.
};

constexpr MarkerCode kMarkerCodes[] = {MarkerCode::Layer, MarkerCode::Start, MarkerCode::End};

/// In degrees.
constexpr int ApexAngleOf(MarkerCode code) {
    return code == MarkerCode::Layer ? 60 : code == MarkerCode::Start ? 90 : 100;
}

} // namespace sheetwright
