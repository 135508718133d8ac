// The pen that receives the strokes of shape fonts. Everything it is given is in text space, with x
// along the text and y upwards; its transform leads from there to the drawing.
#pragma once

#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "runtime/cad/geometry/AcGePoint3d.h"
#include "runtime/cad/geometry/AcGeVector3d.h"

namespace sheetwright {

class GlyphDraw {
public:
    virtual void moveTo(const AcGePoint3d& point) = 0;
    virtual void lineTo(const AcGePoint3d& point) = 0;

    /// Counterclockwise about the normal, from `center + startVector`. A `moveTo` always follows.
    virtual void arc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius,
                     const AcGeVector3d& startVector, double sweep) = 0;

    /// Follows each character of a text, and tells where it began.
    virtual void endCharacter(const AcGePoint3d& /*origin*/) {}

    const AcGeMatrix3d& transform() const { return matrix_; }
    virtual void setTransform(const AcGeMatrix3d& matrix) { matrix_ = matrix; }

protected:
    ~GlyphDraw() = default;

private:
    AcGeMatrix3d matrix_;
};

} // namespace sheetwright
