/*
 * Keeps the current clip and its box in step, saving both at a push and restoring both at a pop.
 */
#include "module/capture/content/ClipStack.h"

#include "module/platform/folium/FoliumTables.h"

#include <algorithm>

namespace sheetwright {

void ClipStack::push(const AcDbExtents2d& box) {
    saved_.push_back({currentClip, clipExtents_});
    // Elements already drawn may hold the old clip, so the outline to come must go into a copy.
    currentClip = currentClip ? PageCraft.copyClip(currentClip) : PageCraft.newClip();
    clipExtents_ = IntersectExtents2d(clipExtents_, box);
}

void ClipStack::pop() {
    if (saved_.empty())
        return;
    currentClip = std::move(saved_.back().clip);
    lastEntityClipExtents_ = std::exchange(clipExtents_, saved_.back().extents);
    saved_.pop_back();
}

void ClipStack::clear() {
    currentClip = nullptr;
    saved_.clear();
}

AcDbExtents2d IntersectExtents2d(const AcDbExtents2d& a, const AcDbExtents2d& b) {
    // Boxes from 0 to 10 and from 20 to 30 give 20 to 10, which marks them as apart.
    return {{std::max(a.minPoint().x, b.minPoint().x), std::max(a.minPoint().y, b.minPoint().y)},
            {std::min(a.maxPoint().x, b.maxPoint().x), std::min(a.maxPoint().y, b.maxPoint().y)}};
}

} // namespace sheetwright
