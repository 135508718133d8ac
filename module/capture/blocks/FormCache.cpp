/*
 * Finds a form for a block reference in two steps: the key selects blocks drawn with the same
 * traits, colours and pass settings, then the size on the page narrows their variants down before
 * the exact matrix test. The settings of a pass are gathered at the first key after beginPass, so
 * later changes to them go unnoticed until the next pass begins.
 */
#include "module/capture/blocks/FormCache.h"

#include "module/capture/PdfGiWorldGeometry.h"
#include "module/capture/content/ColorOrder.h"
#include "module/capture/paths/GeometryHelpers.h"
#include "module/conversion/PDFCreator.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"
#include "runtime/system/WorkBudget.h"

#include <algorithm>
#include <tuple>

namespace sheetwright {
namespace {

/// Sizes that differ by a smaller part than this may belong to the same variant.
constexpr double kSizeTolerance = 1e-9;

// The fields must all have a strong ordering. A plain double among them would make the tuple's
// comparison partial, which does not convert to the result the caller needs.
auto orderedFields(const FormCacheKey& key) {
    const ResolvedLook& look = key.block.look;
    return std::tuple(key.block.blockId, key.passLook, key.block.layerId, look.color.color(), look.lineWeight,
                      look.linetypeId, look.plotStyleNameId, look.alpha);
}

bool overridesLayers(const AcDbDatabase& database, AcDbObjectId viewportId) {
    const AcDbSymbolTablePtr<AcDbLayerTable> layers(&database);
    return std::ranges::any_of(layers->recordIds(), [&](AcDbObjectId id) {
        const AcSmartPtr<AcDbLayerTableRecord> layer(id);
        return layer && layer->hasOverrides(viewportId);
    });
}

// A setting that is switched off is replaced by a neutral value, so passes that differ only in an
// unused setting share their forms.
PassLook currentPassLook(const PdfGiContext& context, const PdfGiSubEntityTraits& traits) {
    PassLook look{
        .plotStylePath = context.plotStyleInUse ? context.plotStylePath : u"",
        .lineWidthFactor = context.plotLineweights ? context.lineWidthFactor() : 0,
        .defaultLineweight = context.defaultLineweight,
        .paperLinetypeScale = context.scalesLinetypesToPaper() ? context.pageScale : 0,
        .pointSize = context.database()->pdsize(),
        .useEntityTransparency = traits.useEntityTransparency(),
        .opacityCapped = traits.isOpacityCapped(),
        .overridingViewport =
            overridesLayers(*context.database(), context.viewportId) ? context.viewportId : AcDbObjectId(),
        .frozenLayers = GetConversionSession().frozenLayers,
    };
    // Makes the order of the list irrelevant to the comparison of looks.
    std::ranges::sort(look.frozenLayers);
    return look;
}

// The sum of squared axis lengths as seen on the page. A flat block at scale 2 gives 4 + 4 + 0 =
// 8, and still 8 after a quarter turn.
double sizeOnPage(const AcGeMatrix3d& blockToPage) {
    return blockToPage.xAxis().xy().lengthSqrd() + blockToPage.yAxis().xy().lengthSqrd() +
           blockToPage.zAxis().xy().lengthSqrd();
}

// PageMatrix drops whatever involves Z, so a matrix that mixes Z in could not be passed on to a
// placement.
bool onlyTurnsAndMoves(const AcGeMatrix3d& onPage) {
    return !MatrixXYIsNotRotation(onPage) && !MatrixMixesXZ(onPage) && !MatrixMixesYZ(onPage);
}

} // namespace

bool FormCacheKeyLess::operator()(const FormCacheKey& a, const FormCacheKey& b) const {
    const std::strong_ordering order = orderedFields(a) <=> orderedFields(b);
    return (order != 0 ? order : CompareFillStrokeColors(a.graphicsState, b.graphicsState)) < 0;
}

FormCacheKey FormCache::keyOf(const PdfGiWorldGeometry& geometry) {
    if (!passLook_) {
        PassLook look = currentPassLook(geometry.context, geometry.traits);
        // The index stays valid because looks are only ever appended. Passes with the looks A, B,
        // A get 0, 1, 0.
        passLook_ = std::ranges::find(passLooks_, look) - passLooks_.begin();
        if (passLook_ == passLooks_.size())
            passLooks_.push_back(std::move(look));
    }
    return {geometry.traits.blockTraits().back(), geometry.traits.graphicsState, *passLook_};
}

std::optional<FormPlacement> FormCache::find(const FormCacheKey& key, const AcGeMatrix3d& blockToPage) const {
    const auto found = forms_.find(key);
    if (found == forms_.end())
        return std::nullopt;

    const double size = sizeOnPage(blockToPage);
    const auto& variants = found->second;
    // For a size of 8 this visits 7.999999992 to 8.000000008. A size that is not a number matches
    // nothing, as the upper comparison fails.
    for (auto variant = variants.lower_bound(size * (1 - kSizeTolerance));
         variant != variants.end() && variant->first <= size * (1 + kSizeTolerance); ++variant) {
        WorkBudget::spend(1);
        // Leads from the stored form's page coordinates back to the block, and from there to the
        // new place.
        const AcGeMatrix3d difference = blockToPage * variant->second.pageToBlock;
        if (onlyTurnsAndMoves(difference))
            return FormPlacement{variant->second.form, PageMatrix(difference), variant->second.entityCount};
    }
    return std::nullopt;
}

void FormCache::store(const FormCacheKey& key, const AcGeMatrix3d& blockToPage, const FormPlacement& made) {
    const double size = sizeOnPage(blockToPage);
    // The inverse is needed for later lookups, so a block flattened to nothing is not kept and
    // gets drawn each time.
    if (std::isfinite(size) && !blockToPage.isSingular())
        forms_[key].emplace(size, FormCacheEntry{made.form, made.entityCount, blockToPage.inverse()});
}

} // namespace sheetwright
