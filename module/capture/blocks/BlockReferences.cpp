/*
 * Decides how a block reference is drawn. One that can be shown enters its block through a scope,
 * which refuses a block already open further out; then the number of forms, the settings and the
 * view decide between a placed form and inline drawing. The scope stays open throughout, since the
 * form's cache key is made from the traits of the innermost block.
 */
#include "module/capture/blocks/BlockReferences.h"

#include "module/capture/DrawEntity.h"
#include "module/capture/blocks/BlockForms.h"
#include "module/capture/draw/PdfGiViewportDraw.h"
#include "runtime/cad/entities/blocks/AcDbBlockReference.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/ScopeExit.h"

#include <algorithm>

namespace sheetwright {
namespace {

/// PDF/A-1 allows a dictionary 4095 entries, and a page's images share one with its forms.
constexpr std::size_t kMaxPdfAForms = 3500;

bool isBeingDrawn(const PdfGiSubEntityTraits& traits, AcDbObjectId blockId) {
    const std::span<const BlockTraits> entered = traits.blockTraits();
    return blockId && std::ranges::find(entered, blockId, &BlockTraits::blockId) != entered.end();
}

bool mayUseForm(const PdfGiWorldGeometry& geometry) {
    // Stopping at 3500 leaves 595 entries for images. The parts of a divided form count as well.
    if (geometry.context.pdfStandard == PdfStandard::PdfA1 && geometry.content.formCount() >= kMaxPdfAForms)
        return false;
    // In perspective no two references look the same.
    return geometry.context.formXEnable && !CurrentPdfGiViewportDraw->viewport().isPerspective();
}

} // namespace

BlockScope::BlockScope(PdfGiSubEntityTraits& traits, const AcDbEntity& reference, AcDbObjectId blockId)
    : traits_(traits), isEntered_(!isBeingDrawn(traits, blockId)) {
    // The test ran before this push, after which the block would find itself. If A holds B and B
    // holds A, the inner A is refused.
    if (isEntered_)
        traits.pushBlockTraits(reference, blockId);
    else
        warn("reference to a block from within itself not drawn");
}

BlockScope::~BlockScope() {
    if (isEntered_)
        traits_.popBlockTraits();
}

void DrawBlockReference(PdfGiWorldGeometry& geometry, const AcDbBlockReference& reference) {
    if (const std::string_view fault = reference.whyNotDrawn(); !fault.empty()) {
        warn(fault);
        return;
    }
    const BlockScope block(geometry.traits, reference, reference.blockTableRecord());
    if (!block.isEntered())
        return;

    const ScopedValue depth(geometry.state.blockDepth, geometry.state.blockDepth + 1);
    if (mayUseForm(geometry))
        DrawBlockReferenceAsForm(geometry, reference);
    else
        DispatchEntityDraw(geometry, reference);
}

} // namespace sheetwright
