/*
 * Gives entities their shared property setters and the default answers that a plain entity
 * inherits. Setters that take doSubentities change the entity itself, then pass the values on to
 * the attributes or vertices that subentities() yields. The defaults describe an entity with no
 * extents, parts or referenced block, which cannot be transformed; derived classes override what
 * differs.
 */
#include "runtime/cad/database/AcDbEntity.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbHyperlink.h"
#include "runtime/cad/database/AcDbSubentityList.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"

namespace sheetwright {
namespace {

std::span<AcDbEntity* const> subentitiesOf(AcDbEntity& entity, bool wanted) {
    const AcDbSubentityList* list = wanted ? entity.subentities() : nullptr;
    return list ? list->entities() : std::span<AcDbEntity* const>();
}

} // namespace

RX_DEFINE_CLASS(AcDbEntity, AcDbObject, u"");

// Here, because the class must exist before it can be extended.
[[maybe_unused]] static const bool kEntitiesHaveHyperlinks = [] {
    // Static, because the class goes on using this address after the lambda has returned.
    static AcDbEntityHyperlinkPE hyperlinks;
    AcDbEntity::desc()->addX(AcDbEntityHyperlinkPE::desc(), &hyperlinks);
    return true;
}();

AcDbObjectId AcDbEntity::blockId() const {
    // Goes up one level at most: an attribute's owner is an entity, whose own owner is the block;
    // otherwise the owner is the block already.
    const AcDbEntity* owner = objectOf<AcDbEntity>(ownerId());
    return owner ? owner->ownerId() : ownerId();
}

void AcDbEntity::setLayer(AcDbObjectId layerId, bool doSubentities) {
    changeProperty(layerId_, layerId);
    for (AcDbEntity* part : subentitiesOf(*this, doSubentities))
        part->setLayer(layerId);
}

void AcDbEntity::setVisibility(AcDb::Visibility visibility) {
    // A bit-field cannot bind to a non-const reference, so the whole Flags value is copied,
    // altered and handed over.
    Flags flags = flags_;
    flags.visibility = visibility;
    change(flags_, flags);
}

void AcDbEntity::setPlotStyleName(AcDb::PlotStyleNameType type, AcDbObjectId id) {
    Flags flags = flags_;
    flags.plotStyleType = type;
    changeProperty(flags_, flags);
    changeProperty(plotStyleId_, id);
}

void AcDbEntity::setPropertiesFrom(const AcDbEntity& source, bool doSubentities) {
    // False here, since the loop below gives the parts every property, layer included.
    setLayer(source.layerId_, false);
    setLinetype(source.linetypeId_);
    setLinetypeScale(source.linetypeScale_);
    setColor(source.color_);
    setLineWeight(source.lineWeight_);
    setTransparency(source.transparency_);
    setVisibility(source.visibility());
    setPlotStyleName(source.flags_.plotStyleType, source.plotStyleId_);
    for (AcDbEntity* part : subentitiesOf(*this, doSubentities))
        part->setPropertiesFrom(source);
}

void AcDbEntity::setDatabaseDefaults(const AcDbDatabase& database) {
    if (!layerId_)
        setLayer(database.layerZero(), false);
    if (!linetypeId_)
        setLinetype(database.byLayerLinetype());
}

std::optional<AcDbExtents> AcDbEntity::geomExtents() const {
    return std::nullopt;
}

bool AcDbEntity::isEndless() const {
    // A null block id finds no block, so an entity that references none is not endless by default.
    const auto* block = objectOf<AcDbBlockTableRecord>(referencedBlockId());
    return block && block->holdsEndlessEntity();
}

Acad::ErrorStatus AcDbEntity::transformBy(const AcGeMatrix3d&) {
    return Acad::eNotApplicable;
}

std::unique_ptr<AcDbEntity> AcDbEntity::getTransformedCopy(const AcGeMatrix3d& transform) const {
    std::unique_ptr<AcDbEntity> copy = cloneOf(*this);
    // The status is read before the copy is moved out. With the base transformBy the result is
    // null.
    return copy && copy->transformBy(transform) == Acad::eOk ? std::move(copy) : nullptr;
}

AcDbEntityList AcDbEntity::explode() const {
    return {};
}

AcDbObjectId AcDbEntity::referencedBlockId() const {
    return {};
}

AcDbSubentityList* AcDbEntity::subentities() {
    return nullptr;
}

AheadWork AcDbEntity::workAhead(AheadUse) const {
    return {};
}

} // namespace sheetwright
