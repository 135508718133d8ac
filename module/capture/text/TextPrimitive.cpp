// The world geometry's text operations: every text of every entity arrives here.

#include "module/capture/PdfGiWorldGeometry.h"
#include "module/capture/text/FaceText.h"
#include "module/capture/text/MTextFallbacks.h"
#include "module/capture/text/PlacedText.h"
#include "module/capture/text/StrokeText.h"
#include "module/conversion/PDFCreator.h"
#include "module/platform/engines/BrikError.h"
#include "module/text/fonts/TextMeasureHelper.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/typeset/TextStyles.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/WorkBudget.h"

namespace sheetwright {
namespace {

// Takes the text by value, because it fills in the decoded characters before handing it on.
// Decoding comes first, as it yields both the characters and the line switches that choose the way
// of drawing. A font of another kind than Shx draws nothing when it has no PDF font.
void drawText(PlacedText text) {
    const FontCacheEntry* bigFont = text.font.shxDrawer.bigFont();
    text.isPlain = IsPlainText(text.source, bigFont);
    TextCodeState codes;
    std::u16string decoded;
    if (!text.isPlain)
        decoded = DecodeText(codes, text.source, text.raw, bigFont);
    text.characters = text.isPlain ? text.source : decoded;
    if (text.characters.empty())
        return;

    const bool hasLineSwitches = codes.lineSwitches != 0;
    if (text.font.kind == PdfFontKind::Shx)
        DrawStrokeText(text, hasLineSwitches);
    else if (text.font.pdfFont && hasLineSwitches)
        DrawControlCodesViaMText(text);
    else if (text.font.pdfFont)
        DrawFaceText(text);
}

} // namespace

TextMeasureHelper& PdfGiWorldGeometry::textMeasure() {
    // Made on first use and kept, so the session is asked for its hidden font only once; without a
    // session the helper gets null.
    if (!textMeasure_) {
        folium::Font* hiddenTextFont =
            CurrentConversionSession ? CurrentConversionSession->hiddenTextFont.get() : nullptr;
        textMeasure_ =
            std::make_unique<TextMeasureHelper>(*context.database(), context.objectDocument, hiddenTextFont);
    }
    return *textMeasure_;
}

bool PdfGiWorldGeometry::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                              const AcGeVector3d& direction, std::u16string_view string, bool raw,
                              const AcGiTextStyle& style) {
    if (string.empty())
        return false;
    // Spent outside the try block, so an exception thrown here goes on to the caller. The cost
    // counts UTF-16 units, so a surrogate pair costs two characters.
    WorkBudget::spend(WorkBudget::kEntity + WorkBudget::kCharacter * static_cast<double>(string.size()));
    flushPendingPath();
    try {
        // The normal and the direction go on at unit length, so their lengths cannot scale the
        // text. A CBrikError from the font lookup or the drawing costs this text alone: it becomes
        // a warning, and the result is false as after a text that was drawn.
        drawText({*this, style, textMeasure().FindOrCreatePdfFont(style), position, normal.normal(),
                  direction.normal(), string, raw});
    } catch (const CBrikError& error) {
        warn(std::string("text not drawn: ") + error.what());
    }
    return false;
}

bool PdfGiWorldGeometry::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                              const AcGeVector3d& direction, double height, double widthFactor,
                              double oblique, std::u16string_view string) {
    // A copy, so what the three arguments do not replace, such as tracking, stays as the standard
    // style has it.
    AcGiTextStyle style = textStyleOrStandard(context.database()->standardTextStyle());
    style.textSize = height;
    style.xScale = widthFactor;
    style.obliquingAngle = oblique;
    return text(position, normal, direction, string, true, style);
}

} // namespace sheetwright
