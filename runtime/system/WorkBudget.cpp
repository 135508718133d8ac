/*
 * Sets how many steps a conversion may take, and warns when they are used up.
 */
#include "runtime/system/WorkBudget.h"

#include "runtime/system/Diagnostics.h"
#include "runtime/system/Limits.h"

#include <algorithm>

namespace sheetwright {

WorkBudget::WorkBudget(std::uint64_t fileSize, std::size_t objectCount) {
    // A million bytes and 10,000 objects give 40 + 200 + 20 = 260 million steps.
    left_ =
        std::min(ceiling, limits::kStepsPerDrawing + limits::kStepsPerByte * static_cast<double>(fileSize) +
                              limits::kStepsPerObject * static_cast<double>(objectCount));
}

bool WorkBudget::warnOfLoss() {
    warnOnce("the drawing asks for too much work; it is not drawn in full");
    return true;
}

} // namespace sheetwright
