/*
 * Estimates the height of a block's finer lettering from a sample of bounded size. A recursive
 * walk gathers text heights from the block and from the blocks and dimensions inside it, scaled to
 * the outermost block's units, and their lower quartile is the result.
 */
#include "runtime/cad/editor/opening/SmallText.h"

#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/entities/annotation/AcDbDimension.h"
#include "runtime/cad/entities/blocks/AcDbBlockReference.h"
#include "runtime/cad/entities/text/AcDbMText.h"
#include "runtime/cad/entities/text/AcDbText.h"

#include <algorithm>

namespace sheetwright {
namespace {

constexpr std::size_t kSampleSize = 8000;

/// Looks at `share` entities at most. Those of an inner block get what the outer one can spare.
void sampleHeights(AcDbObjectId blockId, double scale, std::size_t share, std::vector<double>& heights) {
    const auto* block = objectOf<AcDbBlockTableRecord>(blockId);
    if (!block || block->entityIds().empty() || share == 0)
        return;
    const AcDbObjectIdArray& ids = block->entityIds();
    const std::size_t count = std::min(ids.size(), share);
    // With a share of 8000, a block of 99 entities leaves 80 to each inner block, and one of 8000
    // or more leaves none. As the share at least halves with each level, even a block that
    // contains itself comes to an end.
    const std::size_t innerShare = share / (count + 1);
    for (std::size_t i = 0; i < count; ++i) {
        // Spreads the picks over the whole block: of 20000 entities with a count of 8000, the
        // first three are 0, 2 and 5.
        const AcDbObject* entity = objectOf(ids[i * ids.size() / count]);
        if (const auto* text = AcDbText::cast(entity))
            heights.push_back(scale * text->height());
        else if (const auto* multiline = AcDbMText::cast(entity))
            heights.push_back(scale * multiline->textHeight());
        else if (const auto* dimension = AcDbDimension::cast(entity))
            sampleHeights(dimension->dimBlockId(), scale, innerShare, heights);
        else if (const auto* reference = AcDbBlockReference::cast(entity))
            sampleHeights(reference->blockTableRecord(), scale * std::abs(reference->scaleFactors().sy),
                          innerShare, heights);
    }
}

} // namespace

std::optional<double> heightOfSmallText(AcDbObjectId blockId) {
    std::vector<double> heights;
    sampleHeights(blockId, 1, kSampleSize, heights);
    // Written as a negation so that NaN goes too, which would upset the ordering below.
    std::erase_if(heights, [](double height) { return !(height > 0); });
    if (heights.empty())
        return std::nullopt;
    // Of 10 heights this is index 2, the third smallest.
    const auto quartile = heights.begin() + std::ssize(heights) / 4;
    std::ranges::nth_element(heights, quartile);
    return *quartile;
}

} // namespace sheetwright
