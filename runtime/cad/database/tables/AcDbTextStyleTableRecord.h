// A text style, or a shape file that linetypes and shapes draw from.
#pragma once

#include "runtime/cad/database/tables/AcDbSymbolTable.h"
#include "runtime/cad/graphics/AcGiTextStyle.h"

#include <string>

namespace sheetwright {

/// The TrueType face that a style names, as its text is drawn with it. The typeface is empty when the style
/// only has a font file.
using AcDbTrueTypeFont = AcGiFontDescriptor;

class AcDbTextStyleTableRecord final : public AcDbSymbolTableRecord {
    RX_DECLARE_CLASS(AcDbTextStyleTableRecord);

public:
    enum FlagBits { kBackward = 2, kUpsideDown = 4 };

    const std::u16string& fileName() const { return fileName_; }
    void setFileName(std::u16string name) { change(fileName_, std::move(name)); }
    const std::u16string& bigFontFileName() const { return bigFontFileName_; }
    void setBigFontFileName(std::u16string name) { change(bigFontFileName_, std::move(name)); }

    /// Read from the style's extended data.
    AcDbTrueTypeFont font() const;
    void setFont(const AcDbTrueTypeFont& font);

    /// Zero when each text has a height of its own.
    double textSize() const { return textSize_; }
    void setTextSize(double size) { change(textSize_, size); }
    double xScale() const { return xScale_; }
    void setXScale(double scale) { change(xScale_, scale); }
    double obliquingAngle() const { return obliquingAngle_; }
    void setObliquingAngle(double radians) { change(obliquingAngle_, radians); }

    int flagBits() const { return flagBits_; }
    void setFlagBits(int bits) { change(flagBits_, bits); }
    bool isVertical() const { return isVertical_; }
    void setIsVertical(bool vertical) { change(isVertical_, vertical); }
    bool isShapeFile() const { return isShapeFile_; }
    void setIsShapeFile(bool shapeFile) { change(isShapeFile_, shapeFile); }

private:
    std::u16string fileName_;
    std::u16string bigFontFileName_;
    double textSize_ = 0.0;
    double xScale_ = 1.0;
    double obliquingAngle_ = 0.0;
    int flagBits_ = 0;
    bool isVertical_ = false;
    bool isShapeFile_ = false;
};

} // namespace sheetwright
