#include "module/capture/text/FaceText.h"

#include "module/capture/PdfGiWorldGeometry.h"
#include "module/capture/linetypes/LinePatterns.h"
#include "module/capture/text/MTextFallbacks.h"
#include "module/capture/text/PlacedText.h"
#include "module/capture/text/ShapedText.h"
#include "module/capture/text/TextRuns.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/text/fonts/PdfFontRecord.h"
#include "module/text/fonts/TextEncoding.h"
#include "runtime/cad/graphics/AcGiTextStyle.h"

#include <cmath>

namespace sheetwright {
namespace {

constexpr double kSyntheticItalicAngle = 1.0 / 3;

/// The width of the outline that makes a face bold, in ems.
constexpr double kSyntheticBoldWidth = 1.0 / 30;

/// Turns the y axis towards x, keeping its length.
const AcGeMatrix3d TextSlantMatrix = AcGeMatrix3d::coordSystem(
    {}, {1, 0, 0}, {std::sin(kSyntheticItalicAngle), std::cos(kSyntheticItalicAngle), 0}, {0, 0, 1});

/// From the face's em square to the model.
AcGeMatrix3d emToModel(const PlacedText& text) {
    AcGeMatrix3d slant;
    if (text.style.vertical)
        slant(1, 0) = -std::tan(text.style.obliquingAngle);
    else
        slant = SlantMatrix(text.style.obliquingAngle);
    const AcGeMatrix3d upright =
        text.frame() * slant * AcGeMatrix3d::scaling(text.style.textSize * text.font.capScale);
    return text.font.syntheticItalic ? upright * TextSlantMatrix : upright;
}

RunAppearance appearanceOf(const PlacedText& text, const folium::Matrix& matrix) {
    RunAppearance run{TextGraphicsState(text.geometry),
                      {.horizontalScaling = folium::floatToFixed(100 * text.style.xScale)},
                      matrix,
                      text.style.trackingPercent};
    if (text.font.syntheticBold) {
        const double em = std::sqrt(std::abs(matrix.a * matrix.d - matrix.b * matrix.c));
        run.textRunState.renderMode = folium::TextRenderMode::FillAndStroke;
        run.graphicsState.lineWidth = folium::floatToFixed(em * kSyntheticBoldWidth);
        run.graphicsState.lineCap = folium::LineCap::Butt;
        run.graphicsState.lineJoin = folium::LineJoin::Miter;
        run.graphicsState.linePattern = {};
    }
    return run;
}

/// Null when there is nothing to add, because the text has no codes or was drawn in another way.
folium::Ref<folium::Element> makeTextElement(const PlacedText& text, const RunAppearance& run) {
    if (text.font.verticalFace)
        return WriteTextRuns(text.characters, text.font, run);
    if (ShapesText(text.characters, text.font)) {
        ShapedElement shaped = WriteShapedText(text.characters, text.font, run);
        const bool drawnOtherwise = shaped.lacksCharacters && DrawTextViaMText(text);
        return drawnOtherwise || !shaped.element || PageScan.textRunCount(shaped.element.get()) == 0
                   ? nullptr
                   : std::move(shaped.element);
    }

    const EncodedText encoded = EncodeTextForFont(text.font, text.characters, false);
    if ((!encoded.missing.empty() && DrawTextViaMText(text)) || encoded.codes.empty())
        return nullptr;
    const folium::Ref<folium::Element> element = PageCraft.newText();
    // A glyph that the face lacks reads as nothing, so its word is spelled out.
    if (ReadsFromItsGlyphs(run.matrix) && run.tracking == 1 && encoded.missing.empty())
        PageCraft.textAdd(element, encoded.codes, text.font.pdfFont, run.graphicsState, run.textRunState,
                          run.matrix);
    else
        AddSpelledOutWords(element, text.characters, text.font, run);
    return element;
}

/// From the start of the first run to the end of the last, unless the runs turn as the face writes them. As
/// in the layout, the lines run on under the room that tracking leaves after the last character.
folium::Quad lineBox(const PlacedText& text, const folium::Element* element) {
    const folium::Quad first = PageScan.textRunQuad(element, 0);
    if (text.font.verticalFace)
        return first;
    const folium::Quad last = PageScan.textRunQuad(element, PageScan.textRunCount(element) - 1);
    const double spread = text.style.trackingPercent - 1;
    const auto onwards = [&](folium::Point start, folium::Point end) {
        return folium::Point{end.x + (end.x - start.x) * spread, end.y + (end.y - start.y) * spread};
    };
    return {first.upperLeft, onwards(last.upperLeft, last.upperRight), first.lowerLeft,
            onwards(last.lowerLeft, last.lowerRight)};
}

/// The lines go along the box of the element's runs. They take the way of all line art, through the model, so
/// that they are cut like it where they leave the page.
void drawTextDecorations(const PlacedText& text, const folium::Element* element,
                         const folium::Matrix& emToPage) {
    const std::uint32_t lines = text.styleLines();
    if (lines == 0 || PageScan.textRunCount(element) == 0)
        return;
    const folium::Quad box = lineBox(text, element);
    const folium::Matrix pageToEm = ScrivSupport.matrixInvert(emToPage);
    const AcGeMatrix3d toModel = emToModel(text);
    const auto between = [&](folium::Point low, folium::Point high, double share) {
        const folium::Point inEms = ScrivSupport.matrixTransformPoint(
            pageToEm, {std::lerp(low.x, high.x, share), std::lerp(low.y, high.y, share)});
        return toModel * AcGePoint3d(inEms.x, inEms.y, 0);
    };

    const FillTypeScope outlinesOnly(text.geometry.traits, kAcGiFillNever);
    const ContinuousLinetypeScope solid(text.geometry.traits);
    for (const auto& [line, share] : {std::pair(kOverline, 1.0), {kUnderline, 0.0}, {kStrikeThrough, 0.5}}) {
        if (lines & line) {
            text.geometry.pendingPath().moveTo(between(box.lowerLeft, box.upperLeft, share));
            text.geometry.pendingPath().lineTo(between(box.lowerRight, box.upperRight, share));
        }
    }
    text.geometry.flushPendingPath();
}

} // namespace

void DrawFaceText(const PlacedText& text) {
    const auto matrix = TextMatrixOnPage(text.geometry, emToModel(text));
    if (!matrix)
        return;
    if (const auto element = makeTextElement(text, appearanceOf(text, *matrix))) {
        text.geometry.content.appendElement(element);
        drawTextDecorations(text, element, *matrix);
    }
}

} // namespace sheetwright
