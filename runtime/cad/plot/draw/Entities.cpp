// How the geometry draws whole entities: which of them show, and those that need more than their own drawing.

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/entities/annotation/AcDbDimension.h"
#include "runtime/cad/entities/blocks/AcDbBlockReference.h"
#include "runtime/cad/entities/curves/AcDbEllipse.h"
#include "runtime/cad/entities/faces/AcDbSolid.h"
#include "runtime/cad/entities/references/AcDbOle2Frame.h"
#include "runtime/cad/entities/references/AcDbRasterImage.h"
#include "runtime/cad/entities/references/AcDbUnderlayReference.h"
#include "runtime/cad/entities/references/FrameVariables.h"
#include "runtime/cad/entities/text/AcDbAttributeDefinition.h"
#include "runtime/cad/entities/text/AcDbMText.h"
#include "runtime/cad/entities/text/AcDbShape.h"
#include "runtime/cad/plot/draw/Geometry.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Limits.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/WorkBudget.h"
#include "runtime/system/process/Termination.h"

namespace sheetwright::plot {
namespace {

// Any mode other than these two hides all definitions. In normal mode an invisible definition is
// hidden only inside a block.
bool definitionShows(const AcDbAttributeDefinition& definition, int mode, bool isInBlock) {
    return mode == AcDb::kAttributesAll ||
           (mode == AcDb::kAttributesNormal && !(isInBlock && definition.isInvisible()));
}

} // namespace

// Entities that ask are told to draw for wireframe or for shading, in step with how CurveTracer
// and drawQuadrilateral treat the same view.
AcGiRegenType Geometry::WorldDraw::regenType() const {
    return geometry_.projector_.view().shading == Shading::Wireframe ? kAcGiStandardDisplay
                                                                     : kAcGiHideOrShadeCommand;
}

// Lets an entity that draws in a long loop stop by itself. The count is held against the same
// limit as in draw().
bool Geometry::WorldDraw::regenAbort() const {
    return geometry_.nestedCount_ > limits::kMaxNestedEntities || WorkBudget::isSpent() ||
           isCancelRequested();
}

int Geometry::WorldDraw::numberOfIsolines() const {
    return geometry_.database_.isolines();
}

// Entry for top-level drawables and for those nested in them, which raise depth_. True means that
// the drawable was given up, false that it was handled, even if nothing of it showed.
bool Geometry::draw(const AcGiDrawable& drawable) {
    // Each top-level drawable gets a fresh allowance. It counts as 0 itself, and the drawables
    // inside it, at whatever depth, as 1, 2, 3 and so on.
    nestedCount_ = depth_ == 0 ? 0 : nestedCount_ + 1;
    if (depth_ > limits::kMaxBlockDepth || nestedCount_ > limits::kMaxNestedEntities) {
        warnOnce("blocks are nested too deeply or too often to be drawn in full");
        return true;
    }
    WorkBudget::spend(WorkBudget::kEntity);
    // A spent budget stops only what is nested. Top-level entities are still drawn.
    if (depth_ > 0 && WorkBudget::isSpent())
        return true;
    const ScopedValue nested(depth_, depth_ + 1);
    if (const AcDbEntity* entity = AcDbEntity::cast(&drawable))
        drawEntity(*entity);
    else
        drawable.worldDraw(worldDraw_);
    // Fills the polygons still gathered in area_, so that none are left over for the next
    // drawable.
    projector();
    return false;
}

// Draws without linetype and walls. The tracer also calls this for the shapes and texts of a
// linetype. With dashes_ off, their own strokes get no pattern, which would otherwise bring them
// back here. The thickness is put back because the tracer goes on reading the same traits.
void Geometry::drawBare(const AcDbEntity& entity) {
    const ScopedValue solid(dashes_, false);
    const double thickness = traits_.thickness();
    traits_.setThickness(0);
    entity.worldDraw(worldDraw_);
    traits_.setThickness(thickness);
}

void Geometry::drawEntity(const AcDbEntity& entity) {
    const WarningsAbout about(entity.originalId().stub());
    // takeFrom also loads the traits for this entity, so it has to come before anything that reads
    // them.
    if (entity.visibility() != AcDb::kVisible || !traits_.takeFrom(entity))
        return;
    // Such a solid is handed over as a marker and not painted.
    if (const AcDbSolid* solid = traits_.isOnMarkerLayer() ? AcDbSolid::cast(&entity) : nullptr)
        return projector().marker(solid->outline());

    // A reference may hold markers, so it is left to its entities whether they show.
    if (const AcDbBlockReference* reference = AcDbBlockReference::cast(&entity)) {
        if (const std::string_view fault = reference->whyNotDrawn(); !fault.empty())
            return warn(fault);
        return drawBlockOf(entity, reference->blockTableRecord());
    }
    // An entity that can't tell its extents is drawn anyway. One whose box lies out of view is
    // skipped.
    if (const std::optional<AcDbExtents> box = entity.getGeomExtents(); !box || projector_.mayShow(*box))
        drawByKind(entity);
}

// The order of the tests matters: a wipeout is also a raster image and would be drawn as one if
// that test came first.
void Geometry::drawByKind(const AcDbEntity& entity) {
    // Must come before any call of tracer(), which reads the thickness when it is made.
    if (const auto* extruded = dynamic_cast<const ExtrudedEntity*>(&entity))
        traits_.setThickness(extruded->thickness());

    if (const AcDbDimension* dimension = AcDbDimension::cast(&entity)) {
        // Tells drawQuadrilateral, for as long as the dimension's block is drawn, that solids are
        // to be filled from any direction.
        const ScopedValue inDimension(isInDimension_, true);
        drawBlockOf(entity, dimension->dimBlockId());
    } else if (entity.isKindOf(AcDbSolid::desc()) || entity.isKindOf(AcDbTrace::desc())) {
        drawQuadrilateral(static_cast<const FilledQuadrilateral&>(entity));
    } else if (const AcDbEllipse* ellipse = AcDbEllipse::cast(&entity)) {
        // The dashes of an ellipse are not stretched to close, unlike those of a circle.
        tracer(ellipse->normal()).trace(ellipse->curve(), false);
    } else if (const AcDbWipeout* wipeout = AcDbWipeout::cast(&entity)) {
        drawMask(wipeout->getVertices(), AcDbWipeoutVariables::plotsFramesIn(database_));
    } else if (const AcDbRasterImage* image = AcDbRasterImage::cast(&entity)) {
        drawImage(*image);
    } else if (const AcDbPdfReference* underlay = AcDbPdfReference::cast(&entity)) {
        drawUnderlay(*underlay);
    } else if (const AcDbOle2Frame* frame = AcDbOle2Frame::cast(&entity)) {
        drawEmbeddedDocument(*frame);
    } else if (entity.isKindOf(AcDbShape::desc()) || entity.isKindOf(AcDbMText::desc())) {
        // Their strokes take neither the entity's linetype nor a thickness.
        drawBare(entity);
    } else if (const auto* definition = AcDbAttributeDefinition::cast(&entity);
               !definition || definitionShows(*definition, database_.attmode(), traits_.isInBlock())) {
        entity.worldDraw(worldDraw_);
    }
}

// A block that is already being drawn is refused, which ends a cycle such as A holding B holding
// A.
void Geometry::drawBlockOf(const AcDbEntity& entity, AcDbObjectId blockId) {
    if (!traits_.enterBlock(blockId))
        return warn("reference to a block from within itself not drawn");
    // Set up only after enterBlock has succeeded, so that a refused block is not left.
    const ScopeExit leave([this] { traits_.leaveBlock(); });
    entity.worldDraw(worldDraw_);
}

// The arrowheads of dimensions are filled from wherever they are seen.
void Geometry::drawQuadrilateral(const FilledQuadrilateral& solid) {
    const bool isBody = solid.thickness() != 0 && projector_.view().shading != Shading::Wireframe;
    // Seen face on and without a body, a solid is left to its own drawing. Thickness 5 in a shaded
    // view makes a prism, and a flat solid seen at a slant ends up in traceFace.
    if (!isInDimension_ && (isBody || !projector_.seesFaceOn(solid.normal())))
        return tracer(solid.normal()).tracePrism(solid.outline());
    // The thickness is cleared so that its own drawing raises no walls.
    traits_.setThickness(0);
    solid.worldDraw(worldDraw_);
}

} // namespace sheetwright::plot
