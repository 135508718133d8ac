/*
 * Draws a block reference by placing a form that holds the block's entities, taken from the form
 * cache where one fits and drawn anew otherwise. The clip goes on first, then the form is placed,
 * and the attributes follow under the same clip. An array draws its cells this way into one outer
 * form. The cache key and the placement's layer are fixed when the drawer is built, so the block
 * must already be entered by then.
 */
#include "module/capture/blocks/BlockForms.h"

#include "module/capture/DrawEntity.h"
#include "module/capture/PdfGiWorldGeometry.h"
#include "module/capture/blocks/FormCache.h"
#include "module/platform/folium/FoliumTables.h"
#include "runtime/cad/entities/blocks/AcDbMInsertBlock.h"
#include "runtime/cad/entities/text/AcDbAttribute.h"
#include "runtime/cad/graphics/AcGiClipBoundary.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/WorkBudget.h"

namespace sheetwright {
namespace {

using folium::Ref;

/// Runs `draw` with a new form as the target, and without the clip, which is the placement's business.
/// Null when nothing was drawn.
template <class Draw>
Ref<folium::Element> drawIntoForm(PdfGiWorldGeometry& geometry, Draw draw) {
    WorkBudget::spend(WorkBudget::kPdfObject);
    // Switching the target flushes the pending path, so this comes before the clip is taken away:
    // an older path still gets its own clip and lands in the outer content.
    const ContentTarget outer = geometry.content.setContentTarget({.content = PageCraft.newContent()});
    const ScopedValue unclipped(geometry.clips.currentClip, nullptr);
    // Declared last, so it runs before the clip comes back, and also when `draw` throws.
    const ScopeExit back([&] { geometry.content.setContentTarget(outer); });
    draw();
    return geometry.content.finishForm();
}

/// The reference without its clip, its attributes and its rows and columns.
AcDbBlockReference bareReference(const AcDbBlockReference& reference) {
    // What is copied has to place the block just as the original does, because the form is filed
    // in the cache under the original's transform.
    AcDbBlockReference bare(reference.position(), reference.blockTableRecord());
    bare.setNormal(reference.normal());
    bare.setRotation(reference.rotation());
    bare.setScaleFactors(reference.scaleFactors());
    return bare;
}

class BlockFormDrawer {
public:
    BlockFormDrawer(PdfGiWorldGeometry& geometry, const AcDbBlockReference& reference)
        : geometry_(geometry), reference_(reference), blockTransform_(reference.blockTransform()),
          key_(geometry.formCache->keyOf(geometry)),
          // The entities of a block have layers of their own, so a placement normally belongs to none.
          placementLayer_(geometry.traits.currentLayer().governsBlockContents ? geometry.traits.layerId()
                                                                              : AcDbObjectId()) {}

    void drawCell() {
        const bool clipped = pushClip();
        const ScopeExit unclip([&] {
            if (clipped)
                geometry_.popClipBoundary();
        });
        place(makeBlockForm());
        drawBlockAttributes();
    }

    void drawMInsertCells(const AcDbMInsertBlock& array) {
        const auto drawCells = [&] {
            for (int row = 0; row < array.rows(); ++row) {
                // The offset lies outside the block transform, so cells differ by a move and can
                // share a form: 3 rows of 4 columns can draw the block once and place it 12 times.
                for (int column = 0; column < array.columns() && AdmitNestedEntity(geometry_); ++column) {
                    const ModelTransformScope cell(geometry_,
                                                   AcGeMatrix3d::translation(array.cellOffset(row, column)));
                    drawCell();
                }
            }
        };
        place({drawIntoForm(geometry_, drawCells), {}});
    }

private:
    bool pushClip() {
        const std::optional<AcGiClipBoundary> boundary = reference_.clipBoundary();
        if (!boundary)
            return false;
        // The boundary is read in the block's coordinates, so the transform is needed only during
        // the push. The caller pops, and only after a true result.
        const ModelTransformScope inBlock(geometry_, blockTransform_);
        return geometry_.pushClipBoundary(*boundary);
    }

    FormPlacement makeBlockForm() {
        const AcGeMatrix3d blockToPage = geometry_.modelToPage() * blockTransform_;
        if (std::optional<FormPlacement> cached = geometry_.formCache->find(key_, blockToPage)) {
            // Counts the entities as if they had been drawn: a block that raised the count from
            // 100 to 140 adds 40 again at each reuse.
            geometry_.state.nestedCount += cached->entityCount;
            return std::move(*cached);
        }

        // An older path might be cut when it is written and raise the count read next, which would
        // wrongly keep this block out of the cache.
        geometry_.flushPendingPath();
        const std::size_t dependenciesBefore = geometry_.content.placeDependentCount();
        const std::size_t entitiesBefore = geometry_.state.nestedCount;
        FormPlacement made{
            drawIntoForm(geometry_, [&] { DispatchEntityDraw(geometry_, bareReference(reference_)); })};
        made.entityCount = geometry_.state.nestedCount - entitiesBefore;
        // A higher count means that something was cut to suit this place, so the form would not
        // serve elsewhere. A null form is stored too, which spares an empty block a second
        // drawing.
        if (geometry_.content.placeDependentCount() == dependenciesBefore)
            geometry_.formCache->store(key_, blockToPage, made);
        return made;
    }

    void place(const FormPlacement& placement) {
        if (!placement.form)
            return;
        WorkBudget::spend(WorkBudget::kEntity);
        const Ref<folium::Element> element = PageCraft.newFormElem(placement.form);
        PageCraft.setElemMatrix(element, placement.matrix);
        // Comes before the change of layer, so that what was drawn earlier stays beneath the form
        // and on its own layer.
        geometry_.flushPendingPath();
        geometry_.content.startLayerContainer(placementLayer_);
        geometry_.content.appendElement(element);
    }

    void drawBlockAttributes() {
        for (AcDbObjectIterator attributes = reference_.attributeIterator(); !attributes.done();
             attributes.step()) {
            const AcDbAttribute* attribute = AcDbAttribute::cast(attributes.entity());
            if (attribute && !attribute->isInvisible())
                geometry_.draw(*attribute);
        }
    }

    PdfGiWorldGeometry& geometry_;
    const AcDbBlockReference& reference_;
    const AcGeMatrix3d blockTransform_;

    // Taken at the start, because drawing the block's entities changes the traits.
    const FormCacheKey key_;
    const AcDbObjectId placementLayer_;
};

} // namespace

void DrawBlockReferenceAsForm(PdfGiWorldGeometry& geometry, const AcDbBlockReference& reference) {
    BlockFormDrawer drawer(geometry, reference);
    if (const AcDbMInsertBlock* array = AcDbMInsertBlock::cast(&reference))
        drawer.drawMInsertCells(*array);
    else
        drawer.drawCell();
}

} // namespace sheetwright
