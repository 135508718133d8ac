// A linetype: a pattern of dashes, gaps and dots, any of which may carry a shape or a text.
#pragma once

#include "runtime/cad/database/tables/AcDbSymbolTable.h"
#include "runtime/cad/geometry/AcGeVector2d.h"

#include <string>
#include <vector>

namespace sheetwright {

struct AcDbLinetypeDash {
    double length = 0.0;     ///< Negative for a gap, zero for a dot.
    AcDbObjectId shapeStyle; ///< Null when the dash carries nothing.
    int shapeNumber = 0;
    std::u16string text; ///< Empty for a shape.
    AcGeVector2d shapeOffset;
    double shapeScale = 1.0;
    double shapeRotation = 0.0;
    bool shapeIsUcsOriented = false;
    bool shapeIsUpright = false;
};

class AcDbLinetypeTableRecord final : public AcDbSymbolTableRecord {
    RX_DECLARE_CLASS(AcDbLinetypeTableRecord);

public:
    const std::vector<AcDbLinetypeDash>& dashes() const { return dashes_; }

    /// Also sets the pattern length, since files often have it wrong.
    void setDashes(std::vector<AcDbLinetypeDash> dashes);

    double patternLength() const { return patternLength_; }
    void setPatternLength(double length) { change(patternLength_, length); }
    bool isScaledToFit() const { return isScaledToFit_; }
    void setIsScaledToFit(bool scaled) { change(isScaledToFit_, scaled); }

    int numDashes() const { return static_cast<int>(dashes_.size()); }
    void setNumDashes(int count);

    // An index without a dash reads as a plain dot.
    double dashLengthAt(int index) const { return dashAt(index).length; }
    AcDbObjectId shapeStyleAt(int index) const { return dashAt(index).shapeStyle; }
    int shapeNumberAt(int index) const { return dashAt(index).shapeNumber; }
    const std::u16string& textAt(int index) const { return dashAt(index).text; }
    AcGeVector2d shapeOffsetAt(int index) const { return dashAt(index).shapeOffset; }
    double shapeScaleAt(int index) const { return dashAt(index).shapeScale; }
    double shapeRotationAt(int index) const { return dashAt(index).shapeRotation; }
    bool shapeIsUcsOrientedAt(int index) const { return dashAt(index).shapeIsUcsOriented; }
    bool shapeIsUprightAt(int index) const { return dashAt(index).shapeIsUpright; }

    void setDashLengthAt(int index, double length) { change(editDash(index).length, length); }
    void setShapeOffsetAt(int index, const AcGeVector2d& offset) {
        change(editDash(index).shapeOffset, offset);
    }
    void setShapeScaleAt(int index, double scale) { change(editDash(index).shapeScale, scale); }
    void setTextAt(int index, std::u16string text) { change(editDash(index).text, std::move(text)); }

private:
    const AcDbLinetypeDash& dashAt(int index) const;
    AcDbLinetypeDash& editDash(int index) { return dashes_.at(static_cast<std::size_t>(index)); }

    std::vector<AcDbLinetypeDash> dashes_;
    double patternLength_ = 0.0;
    bool isScaledToFit_ = false;
};

} // namespace sheetwright
