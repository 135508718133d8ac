/*
 * Fills the table of draw overrides, pairing entity classes with the handlers that draw them.
 * addOverride wraps each handler in a function of the table's uniform type, which casts the entity
 * to the class the handler expects. The table gets these entries only when RegisterDrawOverrides
 * runs, which is also when the class descriptors are read. The wipeout class is looked up by name,
 * and its handler takes the entity as a raster image.
 */
#include "module/capture/overrides/DrawOverrideRegistry.h"

#include "module/capture/overrides/GeometryOverrides.h"
#include "module/capture/overrides/HatchFill.h"
#include "module/capture/overrides/ImageOverrides.h"
#include "module/capture/overrides/TextOverrides.h"
#include "runtime/cad/entities/annotation/AcDbLeader.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "runtime/cad/entities/curves/AcDb2dPolyline.h"
#include "runtime/cad/entities/curves/AcDbEllipse.h"
#include "runtime/cad/entities/curves/AcDbSpline.h"
#include "runtime/cad/entities/faces/AcDbSolid.h"
#include "runtime/cad/entities/hatch/AcDbHatch.h"
#include "runtime/cad/entities/references/AcDbRasterImage.h"
#include "runtime/cad/entities/references/AcDbUnderlayReference.h"
#include "runtime/cad/entities/text/AcDbAttributeDefinition.h"
#include "runtime/cad/entities/text/AcDbMText.h"
#include "runtime/cad/entities/text/AcDbShape.h"
#include "runtime/cad/rx/AcRxRegistry.h"

namespace sheetwright {
namespace {

/// A handler takes its entity as the class that it is written for.
template <class Entity, auto Handler>
void addOverride(const AcRxClass* rxClass = Entity::desc()) {
    // The handler is a template argument, so the lambda captures nothing and converts to the plain
    // function pointer DrawOverride. The cast is unchecked: rxClass has to be Entity's own class
    // or one derived from it.
    DrawOverrideRegistry.add(rxClass, [](PdfGiWorldGeometry& geometry, const AcDbEntity& entity) {
        return Handler(geometry, static_cast<const Entity&>(entity));
    });
}

} // namespace

void RegisterDrawOverrides() {
    addOverride<AcDbEllipse, DrawEllipseOverride>();
    addOverride<AcDbHatch, DrawHatch>();
    addOverride<AcDbSpline, DrawSplineOverride>();
    // A helix is a spline by inheritance, so the same handler takes it.
    addOverride<AcDbHelix, DrawSplineOverride>();
    addOverride<AcDbViewport, DrawViewportEntity>();
    addOverride<AcDb2dPolyline, Draw2dPolyline>();
    addOverride<AcDbShape, DrawShapeEntity>();
    addOverride<AcDbAttributeDefinition, DrawAttributeDefinition>();
    addOverride<AcDbText, DrawTextEntity>();
    addOverride<AcDbMText, DrawMTextOverride>();
    addOverride<AcDbLeader, DrawLeader>();
    addOverride<AcDbSolid, DrawSolidEntity>();
    addOverride<AcDbTrace, DrawTraceEntity>();
    addOverride<AcDbRasterImage, DrawRasterImage>();
    addOverride<AcDbPdfReference, DrawPdfReference>();

    // Wipeouts are an extension of the host, which need not be loaded.
    if (const AcRxClass* wipeout = acrxFindClass(u"AcDbWipeout"))
        addOverride<AcDbRasterImage, DrawWipeout>(wipeout);
}

} // namespace sheetwright
