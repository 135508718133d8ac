// A multileader: a text or a block, and the lines that lead from it to what it is about.
#pragma once

#include "runtime/cad/entities/text/AcDbMLeaderStyle.h"
#include "runtime/cad/entities/text/AssembledEntity.h"
#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "runtime/cad/typeset/mtext/MultilineText.h"

namespace sheetwright {

class AcDbMLeader : public AssembledEntity {
    RX_DECLARE_CLASS(AcDbMLeader);

public:
    /// Which values of the look are the multileader's own. The bits are those of DXF.
    enum Override : std::uint32_t {
        kLineShape = 1 << 0,
        kLineColor = 1 << 1,
        kLinetype = 1 << 2,
        kLineWeight = 1 << 3,
        kHasLanding = 1 << 6,
        kArrowBlock = 1 << 8,
        kTextFramed = 1 << 17,
    };

    /// Whether the landing runs on under the text.
    enum class Underline : std::uint8_t { None, OneLine, AllLines };

    struct Line {
        std::vector<AcGePoint3d> vertices; ///< from the arrow's tip; the branch's point is not among them
        std::optional<AcCmEntityColor> color;
        std::optional<AcDbObjectId> arrowBlockId;
        std::optional<double> arrowSize;
    };

    /// The lines that meet on one side of the content.
    struct Branch {
        AcGePoint3d point;
        AcGeVector3d landing; ///< from the point towards the content
        bool fromAboveOrBelow = false;
        Underline underline = Underline::None;
        std::vector<Line> lines;
    };

    struct AttributeValue {
        AcDbObjectId definitionId;
        std::u16string text;
    };

    struct BlockContent {
        AcDbObjectId blockId;
        AcGeMatrix3d placement; ///< of the block, with its base point at the origin
        std::vector<AttributeValue> attributes;
    };

    struct Data {
        AcDbObjectId styleId;
        MLeaderLook look;
        std::uint32_t overrides = 0;
        AcGeVector3d normal = AcGeVector3d::kZAxis;
        double arrowSize = 0;
        double landingGap = 0;
        std::vector<Branch> branches;
        std::optional<typeset::MultilineText> text;
        std::optional<BlockContent> block;
        AcCmEntityColor contentColor{AcCmEntityColor::kByBlock};
    };

    AcDbMLeader() = default;
    explicit AcDbMLeader(Data data) : data_(std::move(data)) {}

    const AcGeVector3d& normal() const { return data_.normal; }

    AcDbEntityList explode() const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    ResbufChain dxfGroups() const override;

private:
    class Assembler;

    Data data_;
};

} // namespace sheetwright
