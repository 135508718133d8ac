// The order in which areas are painted so that the nearer covers the farther. Their mean depths alone would
// put a floor over all that stands on its far half, so wherever two overlap, what is found there decides.
#pragma once

#include "runtime/cad/plot/page/Occluders.h"

namespace sheetwright::plot {

struct AreaOutline {
    Ring ring;
    bool isFace = false; ///< Anything else in its plane is drawn upon it.
};

/// The areas' numbers, from the back. Areas that pierce or cover each other in a circle have no right order.
std::vector<std::size_t> paintingOrder(std::span<const AreaOutline> areas, const Occluders& occluders);

} // namespace sheetwright::plot
