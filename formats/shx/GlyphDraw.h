// The pen that receives the strokes of shape fonts. Everything it is given is in text space, with x
// along the text and y upwards; its transform leads from there to the drawing.
#pragma once

#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "runtime/cad/geometry/AcGePoint3d.h"
#include "runtime/cad/geometry/AcGeVector3d.h"

namespace sheetwright {

/// What a character's strokes follow from, wherever it stands: its shape, the fonts that the shape may
/// call on, and the height.
struct CharacterKey {
    const void* shape = nullptr;
    const void* normalFont = nullptr;
    const void* bigFont = nullptr;
    double height = 1;
    bool inBigFont = false;
    bool vertical = false;
};

class GlyphDraw {
public:
    virtual void moveTo(const AcGePoint3d& point) = 0;
    virtual void lineTo(const AcGePoint3d& point) = 0;

    /// Counterclockwise about the normal, from `center + startVector`. A `moveTo` always follows.
    virtual void arc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius,
                     const AcGeVector3d& startVector, double sweep) = 0;

    /// Comes before a character that may be drawn again by its key alone. A pen that has drawn it before
    /// may do so now from `position`, move that on as the shape would have, and return true.
    virtual bool redrawCharacter(const CharacterKey& /*key*/, AcGePoint3d& /*position*/) { return false; }

    /// Follows each character of a text, and tells where it began and ended. The key is given when the
    /// shape left nothing changed but the position, so that the same key draws the same again.
    virtual void endCharacter(const AcGePoint3d& /*origin*/, const AcGePoint3d& /*end*/,
                              const CharacterKey* /*repeatable*/) {}

    const AcGeMatrix3d& transform() const { return matrix_; }
    virtual void setTransform(const AcGeMatrix3d& matrix) { matrix_ = matrix; }

protected:
    ~GlyphDraw() = default;

private:
    AcGeMatrix3d matrix_;
};

} // namespace sheetwright
