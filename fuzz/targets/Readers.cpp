// The targets that need no drawing.
#include "formats/shx/GlyphDraw.h"
#include "formats/shx/ShxTextDrawer.h"
#include "formats/text/CodePageGuess.h"
#include "fuzz/targets/Harness.h"
#include "fuzz/targets/Targets.h"
#include "runtime/system/Check.h"
#include "runtime/system/Files.h"
#include "runtime/ui/options/SettingsFile.h"

#include <cmath>

namespace sheetwright::fuzz {
namespace {

class CheckingPen final : public GlyphDraw {
public:
    void moveTo(const AcGePoint3d& point) override { SHEETWRIGHT_CHECK(point.isFinite()); }
    void lineTo(const AcGePoint3d& point) override { SHEETWRIGHT_CHECK(point.isFinite()); }
    void arc(const AcGePoint3d& center, const AcGeVector3d&, double radius, const AcGeVector3d& startVector,
             double sweep) override {
        SHEETWRIGHT_CHECK((center + startVector).isFinite() && std::isfinite(radius + sweep));
    }
};

} // namespace

void drawShapeFont(std::string_view input) {
    FontCacheEntry font;
    if (!font.loadBytes(std::string(input)))
        return;
    font.codeOfShape(u"A");

    ResetCodePageGuesses(CodePage{1252});
    CheckingPen pen;
    const bool isBig = font.kind() == ShxFontKind::kBigFont || font.kind() == ShxFontKind::kExtendedBigFont;
    for (const bool vertical : {false, true}) {
        ShxTextDrawer drawer(isBig ? nullptr : &font, isBig ? &font : nullptr);
        drawer.setHeight(2.5);
        DrawShxText(drawer, u"AB %%uC%%c%%d%%001 \u00E9\u0416\u3042\u0082\u00A0\\M+182A0", pen, vertical,
                    false);
    }
}

void readSettingsFile(std::string_view input) {
    const ui::SettingsFile file(placeFile(u"settings.toml", input));
    const std::string changes[] = {"quiet=true", "layer=Walls", "method="};
    try {
        file.load();
        file.describe();
        file.changed(changes);
    } catch (const FileError&) {
        // A damaged file is refused.
    }
}

} // namespace sheetwright::fuzz
