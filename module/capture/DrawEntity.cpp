#include "module/capture/DrawEntity.h"

#include "module/capture/blocks/BlockReferences.h"
#include "module/capture/draw/PdfGiViewportDraw.h"
#include "module/capture/draw/PdfGiWorldDraw.h"
#include "module/capture/overrides/DrawOverrideRegistry.h"
#include "module/conversion/links/Hyperlinks.h"
#include "runtime/cad/entities/annotation/AcDbDimension.h"
#include "runtime/cad/entities/blocks/AcDbBlockReference.h"
#include "runtime/cad/typeset/LayoutMemo.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Limits.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/WorkBudget.h"

#include <algorithm>
#include <cmath>

namespace sheetwright {
namespace {

/// How far apart the images on the page of two boxes may round, one inside the other, as a share of the sum
/// of the terms that give a coordinate. Rounding leaves a few parts in 10^16 of it.
constexpr double kRoundingShare = 1e-9;

double largestCoordinate(const AcDbExtents& box) {
    double largest = 0;
    for (const AcGePoint3d& corner : {box.minPoint(), box.maxPoint()})
        largest = std::max({largest, std::abs(corner.x), std::abs(corner.y), std::abs(corner.z)});
    return largest;
}

/// Bounds the sum of the terms that give a coordinate on the page of a point within `box`.
double largestTermSum(const AcGeMatrix3d& toPage, const AcDbExtents& box) {
    const double coordinate = largestCoordinate(box);
    double sum = 0;
    for (int row = 0; row < 2; ++row) {
        double rowSum = std::abs(toPage(row, 3));
        for (int column = 0; column < 3; ++column)
            rowSum += std::abs(toPage(row, column)) * coordinate;
        sum = std::max(sum, rowSum);
    }
    return sum;
}

bool entityExtentsVisible(const PdfGiWorldGeometry& geometry, const AcDbEntity& entity) {
    // A block's form may be placed again where the entity does show.
    if (geometry.state.blockDepth > 0)
        return true;
    if (geometry.state.entitiesShowWhole && !geometry.state.currentEntity)
        return true;
    // What reaches behind the eye does not stay within the image of its box.
    if (geometry.modelToPage().isPerspective())
        return true;
    // A box beyond the range of numbers tells nothing, and drawing the entity is what warns of it.
    std::optional<AcDbExtents> extents = entity.getGeomExtents();
    if (!extents || !extents->isValid() || !extents->isFinite())
        return true;
    extents->transformBy(geometry.modelToPage());
    return extents->xy().intersects(geometry.clips.inkReach());
}

void drawDimension(PdfGiWorldGeometry& geometry, const AcDbDimension& dimension) {
    const BlockScope block(geometry.traits, dimension, dimension.dimBlockId());
    if (!block.isEntered())
        return;
    const ScopedValue inDimension(geometry.state.drawingDimensionBlock, true);
    DispatchEntityDraw(geometry, dimension);
}

void drawByKind(PdfGiWorldGeometry& geometry, const AcDbEntity& entity) {
    if (const AcDbBlockReference* reference = AcDbBlockReference::cast(&entity))
        DrawBlockReference(geometry, *reference);
    else if (const AcDbDimension* dimension = AcDbDimension::cast(&entity))
        drawDimension(geometry, *dimension);
    else
        DispatchEntityDraw(geometry, entity);
}

void writeEntityLinks(PdfGiWorldGeometry& geometry, const AcDbEntity& entity) {
    // A link belongs to the page, not to a form, so a block that holds one is drawn anew for each reference.
    if (WriteHyperlinkAnnotations(entity, geometry.content.page(), std::nullopt,
                                  geometry.clips.lastEntityClipExtents()))
        geometry.content.notePlaceDependent();
}

} // namespace

bool ShowsWhole(const PdfGiWorldGeometry& geometry, std::optional<AcDbExtents> box) {
    const AcGeMatrix3d& toPage = geometry.modelToPage();
    // The slack holds for a transform that divides by nothing.
    if (!box || !box->isValid() || !box->isFinite() || !toPage.isAffine())
        return false;
    const double slack = kRoundingShare * largestTermSum(toPage, *box);
    box->transformBy(toPage);
    // The image of a box inside rounds apart from this one by less than the slack, and so lies in the reach.
    return box->isFinite() && geometry.clips.inkReach().grownBy(-2 * slack).contains(box->xy());
}

void DrawEntity(PdfGiWorldGeometry& geometry, const AcDbEntity& entity) {
    WorkBudget::spend(WorkBudget::kEntity);
    const typeset::LayoutMemo layout(&entity);
    const WarningsAbout about(entity.originalId().stub());
    if (entity.visibility() != AcDb::kVisible || !entityExtentsVisible(geometry, entity) ||
        !geometry.traits.setupTraitsForEntity(entity))
        return;

    EntityState& state = geometry.state;
    if (!state.currentEntity)
        state.nestedCount = 0;
    const ScopedValue current(state.currentEntity, &entity);
    geometry.traits.setFillType(kAcGiFillNever);
    geometry.clips.forgetPoppedClip();

    drawByKind(geometry, entity);

    if (geometry.context.createLinks)
        writeEntityLinks(geometry, entity);
    geometry.clips.forgetPoppedClip();
    state.infiniteLineExtents.reset();
}

bool AdmitNestedEntity(PdfGiWorldGeometry& geometry) {
    EntityState& state = geometry.state;
    if (state.nestedDepth < limits::kMaxBlockDepth && ++state.nestedCount <= limits::kMaxNestedEntities)
        return !WorkBudget::isSpent();
    warnOnce("blocks are nested too deeply or too often to be drawn in full");
    geometry.content.notePlaceDependent();
    return false;
}

void DrawDrawable(PdfGiWorldGeometry& geometry, const AcGiDrawable& drawable) {
    if (!AdmitNestedEntity(geometry))
        return;
    EntityState& state = geometry.state;
    const ScopedValue depth(state.nestedDepth, state.nestedDepth + 1);
    if (const AcDbEntity* entity = AcDbEntity::cast(&drawable))
        DrawEntity(geometry, *entity);
    else
        LetDrawItself(drawable);
}

void DispatchEntityDraw(PdfGiWorldGeometry& geometry, const AcDbEntity& entity) {
    const DrawOverride handler = DrawOverrideRegistry.find(entity.isA());
    if (!handler)
        LetDrawItself(entity);
    else if (!handler(geometry, entity))
        entity.viewportDraw(*CurrentPdfGiViewportDraw);
    geometry.content.flushIfOverflowed();
}

void LetDrawItself(const AcGiDrawable& drawable) {
    if (!drawable.worldDraw(*CurrentPdfGiWorldDraw))
        drawable.viewportDraw(*CurrentPdfGiViewportDraw);
}

} // namespace sheetwright
