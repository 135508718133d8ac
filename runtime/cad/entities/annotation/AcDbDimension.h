// Dimensions. Each shows a block that holds its lines, arrowheads and text; the definition says what it
// measures.
#pragma once

#include "runtime/cad/entities/PlanarEntity.h"

#include <string>

namespace sheetwright {

class AcDbDimension : public PlanarEntity {
    RX_DECLARE_CLASS(AcDbDimension);

public:
    enum class Kind : std::uint8_t {
        Rotated,
        Aligned,
        TwoLineAngular,
        Diametric,
        Radial,
        ThreePointAngular,
        Ordinate
    };

    /// The points lie in the dimension's plane. Which of them count depends on the kind.
    struct Definition {
        Kind kind = Kind::Rotated;
        /// On the dimension line; the centre of a radius; the far end of a diameter; the origin of an
        /// ordinate; the end of an angle's second line.
        AcGePoint2d definitionPoint;
        AcGePoint2d firstPoint;  ///< The first point measured, or the start of an angle's first line.
        AcGePoint2d secondPoint; ///< The second; the end of an angle's first line or of an ordinate's leader.
        AcGePoint2d
            vertexPoint; ///< An angle's vertex or the start of its second line; a point on a measured circle.
        AcGePoint2d arcPoint; ///< On the arc of an angle between two lines.
        std::optional<AcGePoint2d> textPosition;
        double rotation = 0; ///< Of a rotated dimension's line.
        double textRotation = 0;
        bool measuresX = false; ///< Of an ordinate.
        std::u16string text;    ///< "<>" stands for the measurement, as does no text at all.
        AcDbObjectId styleId;
    };

    AcDbObjectId dimBlockId() const { return blockId_; }
    /// `offset` moves the block within the dimension's plane.
    void setDimBlock(AcDbObjectId blockId, const AcGeVector3d& offset);
    AcGeMatrix3d dimBlockTransform() const { return getEcs() * AcGeMatrix3d::translation(blockOffset_); }
    /// Draws the definition into a new block, which the dimension shows from then on. It must be in a
    /// database.
    void recomputeDimBlock(const Definition& definition);

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;

protected:
    AcDbDimension() = default;

private:
    AcDbObjectId blockId_;
    AcGeVector3d blockOffset_;
};

class AcDbRotatedDimension : public AcDbDimension {
    RX_DECLARE_CLASS(AcDbRotatedDimension);
};

class AcDbAlignedDimension : public AcDbDimension {
    RX_DECLARE_CLASS(AcDbAlignedDimension);
};

class AcDb2LineAngularDimension : public AcDbDimension {
    RX_DECLARE_CLASS(AcDb2LineAngularDimension);
};

class AcDb3PointAngularDimension : public AcDbDimension {
    RX_DECLARE_CLASS(AcDb3PointAngularDimension);
};

class AcDbDiametricDimension : public AcDbDimension {
    RX_DECLARE_CLASS(AcDbDiametricDimension);
};

class AcDbRadialDimension : public AcDbDimension {
    RX_DECLARE_CLASS(AcDbRadialDimension);
};

class AcDbRadialDimensionLarge : public AcDbDimension {
    RX_DECLARE_CLASS(AcDbRadialDimensionLarge);
};

class AcDbOrdinateDimension : public AcDbDimension {
    RX_DECLARE_CLASS(AcDbOrdinateDimension);
};

class AcDbArcDimension : public AcDbDimension {
    RX_DECLARE_CLASS(AcDbArcDimension);
};

} // namespace sheetwright
