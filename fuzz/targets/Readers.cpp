// The targets that need no drawing.
#include "formats/shx/GlyphDraw.h"
#include "formats/shx/ShxTextDrawer.h"
#include "formats/text/CodePageGuess.h"
#include "fuzz/targets/Harness.h"
#include "fuzz/targets/Targets.h"
#include "runtime/cad/editor/sheetsets/SheetSetManager.h"
#include "runtime/engines/images/ImageReader.h"
#include "runtime/system/Check.h"
#include "runtime/system/com/ComError.h"
#include "runtime/system/files/Files.h"
#include "runtime/ui/options/SettingsFile.h"

#include <cmath>
#include <vector>

namespace sheetwright::fuzz {
namespace {

// Draws nothing: it only checks that the numbers reaching a pen are finite, so a NaN or an
// infinity from a damaged glyph stops the run where it appears.
class CheckingPen final : public GlyphDraw {
public:
    void moveTo(const AcGePoint3d& point) override { SHEETWRIGHT_CHECK(point.isFinite()); }
    void lineTo(const AcGePoint3d& point) override { SHEETWRIGHT_CHECK(point.isFinite()); }
    void arc(const AcGePoint3d& center, const AcGeVector3d&, double radius, const AcGeVector3d& startVector,
             double sweep) override {
        // An infinity or a NaN in either term makes the sum non-finite, so one test covers both.
        SHEETWRIGHT_CHECK((center + startVector).isFinite() && std::isfinite(radius + sweep));
    }
};

} // namespace

// The handler belongs to the whole function, so an image may be refused on opening, at its header
// or in the middle of its rows.
void decodeImage(std::string_view input) try {
    // A few bytes may well describe a huge image; its first rows show as much as all would.
    constexpr std::size_t kEnoughBytes = 1 << 20;
    const auto reader =
        images::openImage({reinterpret_cast<const std::uint8_t*>(input.data()), input.size()});
    const images::ImageHeader header = reader->header();
    if (header.byteSize() <= kEnoughBytes) {
        // The parity of the input's length picks the output: 5 bytes ask for the image's own
        // format, 6 bytes for gray. Both conversions are thus reached without taking a byte from
        // the image.
        reader->readBitmap(input.size() % 2 ? header.format : images::PixelFormat::Gray);
        return;
    }
    std::vector<std::uint8_t> row(header.rowSize());
    // Rows of 4096 bytes stop after 256 of them, at 1048576 bytes. One buffer serves all the rows,
    // so memory grows with the width alone.
    for (std::size_t done = 0; done < kEnoughBytes; done += row.size())
        reader->readRow(row);
} catch (const images::ImageError&) {
    // A damaged image is refused.
}

void drawShapeFont(std::string_view input) {
    FontCacheEntry font;
    if (!font.loadBytes(std::string(input)))
        return;
    font.codeOfShape(u"A");

    // Guesses outlast a call, so they are reset to keep one input from changing how the next is
    // drawn.
    ResetCodePageGuesses(CodePage{1252});
    CheckingPen pen;
    const bool isBig = font.kind() == ShxFontKind::kBigFont || font.kind() == ShxFontKind::kExtendedBigFont;
    for (const bool vertical : {false, true}) {
        // A big font goes in the second place with no ordinary font beside it. Each direction gets
        // a new drawer, so nothing set in the first pass reaches the second.
        ShxTextDrawer drawer(isBig ? nullptr : &font, isBig ? &font : nullptr);
        drawer.setHeight(2.5);
        DrawShxText(drawer, u"AB %%uC%%c%%d%%001 \u00E9\u0416\u3042\u0082\u00A0\\M+182A0", pen, vertical,
                    false);
    }
}

void readSettingsFile(std::string_view input) {
    const ui::SettingsFile file(placeFile(u"settings.toml", input));
    // A flag, a named value and a name with an empty value.
    const std::string changes[] = {"quiet=true", "layer=Walls", "method="};
    try {
        // Loading comes first; if it throws, neither of the calls after it runs.
        file.load();
        file.describe();
        file.changed(changes);
    } catch (const FileError&) {
        // A damaged file is refused.
    }
}

void readSheetSet(std::string_view input) try {
    const auto manager = makeSheetSetManager().query<IAcSmSheetSetMgr>();
    const ComPtr<IAcSmSheetEnumerator> sheets = manager->openDatabase(placeFile(u"set.dst", input));
    // The loop has no body because stepping to the next sheet is the work under test. Errors
    // raised on the way end the walk in the handlers below.
    while (sheets->next()) {
    }
} catch (const FileError&) {
    // It is no sheet set.
} catch (const ComError&) {
    // A sheet is damaged.
}

} // namespace sheetwright::fuzz
