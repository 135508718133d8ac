// The font, size and decoration with which a text primitive is drawn.
#pragma once

#include <string>

namespace sheetwright {

/// A system font as a text style names it. The typeface is empty when the style names only a file.
struct AcGiFontDescriptor {
    std::u16string typeface;
    bool bold = false;
    bool italic = false;
    int charset = 0;
    int pitchAndFamily = 0;

    bool operator==(const AcGiFontDescriptor&) const = default;
};

struct AcGiTextStyle {
    std::u16string styleName;
    std::u16string fileName;
    std::u16string bigFontFileName;
    AcGiFontDescriptor font;

    /// The height of capital letters.
    double textSize = 1;
    double xScale = 1;
    double obliquingAngle = 0;

    /// Factor on the advance of each character; 1 is the font's own spacing.
    double trackingPercent = 1;

    bool backward = false;
    bool upsideDown = false;
    bool vertical = false;
    bool underlined = false;
    bool overlined = false;
    bool strikethrough = false;

    bool operator==(const AcGiTextStyle&) const = default;
};

} // namespace sheetwright
