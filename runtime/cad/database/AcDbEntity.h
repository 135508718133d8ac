// The base of everything that is drawn: the properties that all entities share, and what each must be able to
// do.
#pragma once

#include "runtime/cad/database/AcDbObject.h"
#include "runtime/cad/database/AheadWork.h"
#include "runtime/cad/geometry/AcDbExtents.h"
#include "runtime/cad/rx/AcCmColor.h"

#include <memory>
#include <optional>
#include <vector>

namespace sheetwright {

class AcDbEntity;
class AcDbSubentityList;
class AcGeMatrix3d;

/// New entities that are in no database.
using AcDbEntityList = std::vector<std::unique_ptr<AcDbEntity>>;

struct AcDbPlotStyleName {
    AcDb::PlotStyleNameType type = AcDb::kPlotStyleNameByLayer;
    AcDbObjectId id;
};

class AcDbEntity : public AcDbObject {
    RX_DECLARE_CLASS(AcDbEntity);

public:
    /// The block that holds the entity or, for an attribute or a vertex, its owner.
    AcDbObjectId blockId() const;

    // Layer and linetype are null until they are set or the entity enters a database.
    AcDbObjectId layerId() const { return layerId_; }
    void setLayer(AcDbObjectId layerId, bool doSubentities = true);
    AcDbObjectId linetypeId() const { return linetypeId_; }
    void setLinetype(AcDbObjectId linetypeId) { changeProperty(linetypeId_, linetypeId); }
    double linetypeScale() const { return linetypeScale_; }
    void setLinetypeScale(double scale) { changeProperty(linetypeScale_, scale); }

    AcCmColor color() const { return color_; }
    AcCmEntityColor entityColor() const { return color_; }
    std::uint16_t colorIndex() const { return color_.colorIndex(); }
    void setColor(AcCmEntityColor color) { changeProperty(color_, color); }
    void setColorIndex(int index) { setColor(AcCmEntityColor::fromIndex(index)); }

    AcDb::LineWeight lineWeight() const { return lineWeight_; }
    void setLineWeight(AcDb::LineWeight weight) { changeProperty(lineWeight_, weight); }
    AcCmTransparency transparency() const { return transparency_; }
    void setTransparency(AcCmTransparency transparency) { changeProperty(transparency_, transparency); }
    AcDb::Visibility visibility() const { return flags_.visibility; }
    void setVisibility(AcDb::Visibility visibility);

    AcDbPlotStyleName getPlotStyleNameId() const { return {flags_.plotStyleType, plotStyleId_}; }
    void setPlotStyleName(AcDb::PlotStyleNameType type, AcDbObjectId id = {});

    /// Takes all the properties above from another entity.
    void setPropertiesFrom(const AcDbEntity& source, bool doSubentities = true);

    /// Puts an entity that has no layer or linetype on layer 0 and ByLayer.
    void setDatabaseDefaults(const AcDbDatabase& database);

    /// A box, in the coordinates of the entity's block, around all it draws apart from rays and construction
    /// lines. None when that is nothing.
    virtual std::optional<AcDbExtents> geomExtents() const;

    /// Whether the entity is a ray or a construction line, or shows a block with one.
    virtual bool isEndless() const;

    /// Whether `geomExtents` and `isEndless` read nothing but the entity's own data and the header, so that
    /// another thread may measure it while nothing changes.
    virtual bool isMeasuredAlone() const { return false; }

    /// A box outside which the entity draws nothing at all, if there is one.
    std::optional<AcDbExtents> getGeomExtents() const { return isEndless() ? std::nullopt : geomExtents(); }

    virtual Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform);

    /// A transformed copy, which may be of another class, as when an arc is stretched. Null when none can be
    /// made.
    virtual std::unique_ptr<AcDbEntity> getTransformedCopy(const AcGeMatrix3d& transform) const;

    /// Simpler entities that draw the same; none when the entity is as simple as they get.
    virtual AcDbEntityList explode() const;

    /// The block that a block reference shows; null for any other entity.
    virtual AcDbObjectId referencedBlockId() const;

    /// The attributes or vertices of an entity that has some.
    virtual AcDbSubentityList* subentities();

    /// Work that a `WorkAhead` loop may have done for the entity on a worker thread, such as a text's layout;
    /// none for most kinds. It touches nothing that the loop's thread may change meanwhile.
    virtual AheadWork workAhead(AheadUse use) const;

protected:
    AcDbEntity() = default;

private:
    /// The two smallest properties share a byte, which fits in the end of the object's own fields: the
    /// entity's then fill whole words.
    struct Flags {
        AcDb::Visibility visibility : 1 = AcDb::kVisible;
        AcDb::PlotStyleNameType plotStyleType : 2 = AcDb::kPlotStyleNameByLayer;

        bool operator==(const Flags&) const = default;
    };

    // Ordered by size, since there may be millions of entities.
    Flags flags_;
    AcDbObjectId layerId_;
    AcDbObjectId linetypeId_;
    AcDbObjectId plotStyleId_;
    double linetypeScale_ = 1.0;
    AcCmEntityColor color_{AcCmEntityColor::kByLayer};
    AcCmTransparency transparency_;
    AcDb::LineWeight lineWeight_ = AcDb::kLnWtByLayer;
};

} // namespace sheetwright
