/*
 * Finds an entity's thickness and normal through a table from class descriptors to reader
 * functions, all made from one template. The template asks at compile time which of the two a
 * class offers, so a class is supported by being listed. Entities whose class has no reader are
 * read from their DXF groups instead, which is where the view direction matters.
 */
#include "module/capture/traits/ThicknessAndNormal.h"

#include "module/capture/draw/ClassTable.h"
#include "runtime/cad/entities/annotation/AcDbDimension.h"
#include "runtime/cad/entities/annotation/AcDbLeader.h"
#include "runtime/cad/entities/annotation/AcDbMline.h"
#include "runtime/cad/entities/blocks/AcDbMInsertBlock.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "runtime/cad/entities/curves/AcDb2dPolyline.h"
#include "runtime/cad/entities/curves/AcDbArc.h"
#include "runtime/cad/entities/curves/AcDbCircle.h"
#include "runtime/cad/entities/curves/AcDbEllipse.h"
#include "runtime/cad/entities/curves/AcDbLine.h"
#include "runtime/cad/entities/curves/AcDbPoint.h"
#include "runtime/cad/entities/faces/AcDbFace.h"
#include "runtime/cad/entities/faces/AcDbSolid.h"
#include "runtime/cad/entities/hatch/AcDbHatch.h"
#include "runtime/cad/entities/proxy/AcDbProxyEntity.h"
#include "runtime/cad/entities/references/AcDbOle2Frame.h"
#include "runtime/cad/entities/references/AcDbRasterImage.h"
#include "runtime/cad/entities/references/AcDbUnderlayReference.h"
#include "runtime/cad/entities/text/AcDbAttribute.h"
#include "runtime/cad/entities/text/AcDbAttributeDefinition.h"
#include "runtime/cad/entities/text/AcDbFcf.h"
#include "runtime/cad/entities/text/AcDbMLeader.h"
#include "runtime/cad/entities/text/AcDbMText.h"
#include "runtime/cad/entities/text/AcDbShape.h"

namespace sheetwright {
namespace {

using Readers = ClassTable<Extrusion (*)(const AcDbEntity&)>;

// The cast is unchecked, so a reader must be registered under the descriptor of the very class it
// is made for. What the class does not offer keeps its default, a thickness of 0 and the Z axis.
template <class Entity>
Extrusion readExtrusion(const AcDbEntity& entity) {
    // For a class with neither function both branches below vanish, and the reference is left
    // without a use.
    [[maybe_unused]] const auto& known = static_cast<const Entity&>(entity);
    Extrusion extrusion;
    if constexpr (requires { known.thickness(); })
        extrusion.thickness = known.thickness();
    if constexpr (requires { known.normal(); })
        extrusion.normal = known.normal();
    return extrusion;
}

// The fold adds one reader per class, and the descriptor and the reader come from the same type,
// which keeps the cast in readExtrusion valid.
template <class... Entities>
void addReaders(Readers& readers) {
    (readers.add(Entities::desc(), readExtrusion<Entities>), ...);
}

// The grouping is for people alone, as the template decides what is read. Classes with neither
// value are listed all the same, so that they get the defaults without their DXF groups being
// fetched.
Readers makeReaders() {
    Readers readers;
    // With a thickness and a normal.
    addReaders<AcDb2dPolyline, AcDbArc, AcDbAttribute, AcDbAttributeDefinition, AcDbCircle, AcDbLine,
               AcDbPoint, AcDbPolyline, AcDbShape, AcDbSolid, AcDbText, AcDbTrace>(readers);
    // With a normal.
    addReaders<AcDbDimension, AcDb2LineAngularDimension, AcDb3PointAngularDimension, AcDbAlignedDimension,
               AcDbArcDimension, AcDbDiametricDimension, AcDbOrdinateDimension, AcDbRadialDimension,
               AcDbRadialDimensionLarge, AcDbRotatedDimension>(readers);
    addReaders<AcDbBlockReference, AcDbMInsertBlock, AcDbTable, AcDbEllipse, AcDbFcf, AcDbHatch, AcDbLeader,
               AcDbMText, AcDbMLeader, AcDbMline, AcDbMPolygon, AcDbSection, AcDbUnderlayReference,
               AcDbDgnReference, AcDbDwfReference>(readers);
    // With neither.
    addReaders<AcDbRasterImage, AcDbViewport, AcDbFace, AcDbOle2Frame, AcDbProxyEntity>(readers);
    return readers;
}

// A group that is absent leaves its default in place. The normal has to be read first, because the
// test on the thickness uses it: without a normal group, and seen along Z, the normal is Z and the
// thickness is dropped.
Extrusion readFromGroups(const AcDbEntity& entity, const AcGeVector3d& viewDirection) {
    const ResbufChain groups = entity.dxfGroups();
    Extrusion extrusion;
    if (const Resbuf* normal = findGroup(groups, AcDb::kDxfNormal))
        extrusion.normal = normal->point().asVector();
    if (const Resbuf* thickness = findGroup(groups, AcDb::kDxfThickness);
        thickness && !extrusion.normal.isParallelTo(viewDirection))
        extrusion.thickness = thickness->real();
    return extrusion;
}

} // namespace

Extrusion GetEntityThicknessAndNormal(const AcDbEntity& entity, const AcGeVector3d& viewDirection) {
    // The table is built at the first call and shared by later ones; the language makes that first
    // construction happen once.
    static const Readers readers = makeReaders();
    const auto read = readers.find(entity.isA());
    // A reader is not told the view direction, so a listed class reports its thickness even when
    // it is seen end on.
    return read ? read(entity) : readFromGroups(entity, viewDirection);
}

} // namespace sheetwright
