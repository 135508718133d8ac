// What the traits paint with: colour, opacity, and the plot style that has the last word on both pen and ink.

#include "module/capture/PdfGiContext.h"
#include "module/capture/traits/PdfGiSubEntityTraits.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/holders/AcSmartPtr.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/objects/AcDbDictionary.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sheetwright {
namespace {

using folium::floatToFixed;

constexpr double kCappedOpacity = 0.75;

/// Each level of a byte as a colour component, worked out once rather than for every entity.
constexpr auto kByteComponents = [] {
    // Dividing by 255 makes the top level exactly 1.
    std::array<folium::Fixed, 256> components{};
    for (std::size_t level = 0; level < components.size(); ++level)
        components[level] = floatToFixed(static_cast<double>(level) / 255.0);
    return components;
}();

folium::Color rgbColor(const folium::ColorSpace* space, std::uint32_t rgb) {
    const auto component = [&](int shift) { return kByteComponents[rgb >> shift & 0xFF]; };
    return {space, {component(16), component(8), component(0)}};
}

// No pen, or any other end style, gives round caps. That is also what the reset state has, so
// taking a pen away restores it.
folium::LineCap lineCapOf(const PlotStyleEntry* pen) {
    if (pen && pen->endStyle == PlotStyleEnd::Butt)
        return folium::LineCap::Butt;
    return pen && pen->endStyle == PlotStyleEnd::Square ? folium::LineCap::Square : folium::LineCap::Round;
}

folium::LineJoin lineJoinOf(const PlotStyleEntry* pen) {
    if (pen && pen->joinStyle == PlotStyleJoin::Miter)
        return folium::LineJoin::Miter;
    return pen && pen->joinStyle == PlotStyleJoin::Bevel ? folium::LineJoin::Bevel : folium::LineJoin::Round;
}

// A dictionary that does not open and an id without a name both end as null, which means no plot
// style.
const PlotStyleEntry* findNamedPlotStyle(const PdfGiContext& context, AcDbObjectId nameId) {
    const AcSmartPtr<AcDbDictionary> names(context.database()->plotStyleNameDictionaryId());
    const std::u16string_view name = names ? names->nameAt(nameId) : u"";
    return name.empty() ? nullptr : context.plotStyleTable.styleNamed(name);
}

} // namespace

void PdfGiSubEntityTraits::setTrueColor(const AcCmEntityColor& color) {
    const AcCmEntityColor resolved = resolveColor(color);
    // The comparison is between resolved colours, so going from an explicit red to ByLayer on a
    // red layer does not break up the path.
    if (resolved == trueColor_)
        return;
    flush();
    trueColor_ = resolved;
    effectiveColor_ = resolved.onPaper();

    const PlotStyleTable& table = context_.plotStyleTable;
    // Only index colours have an entry in such a table; any other colour takes the pen away.
    if (context_.plotStyleInUse && table.isColorDependent())
        setPen(resolved.isByACI() ? table.styleOfColor(resolved.colorIndex()) : nullptr);
    // This must follow both the effective colour and the pen, as the ink is worked out from the
    // two.
    emitColor();
}

void PdfGiSubEntityTraits::setNamedPlotStyle(AcDbObjectId nameId) {
    const auto [entry, isNew] = namedPlotStyles_.try_emplace(nameId);
    // A null result is remembered too, so a name without a style is searched for once until the
    // next reset.
    if (isNew)
        entry->second = findNamedPlotStyle(context_, nameId);
    if (entry->second == plotStylePen_)
        return;
    flush();
    // The pen alone does not change the ink, so each caller of setPen has to emit the colour
    // afterwards.
    setPen(entry->second);
    emitColor();
}

void PdfGiSubEntityTraits::setPen(const PlotStyleEntry* pen) {
    // This has to be asked before the pen is replaced. The linetype is worked out anew when the
    // old pen imposed one, to be rid of it, as well as when the new one does.
    const bool previousSetLinetype = plotStylePenSetsLinetype();
    plotStylePen_ = pen;
    graphicsState.lineCap = lineCapOf(pen);
    graphicsState.lineJoin = lineJoinOf(pen);
    updateLineWidth();
    if (previousSetLinetype || plotStylePenSetsLinetype())
        updateLinetype();
}

void PdfGiSubEntityTraits::emitColor() {
    const PlotStyleEntry* pen = plotStylePen_;
    const std::uint32_t own = effectiveColor_.trueColor();
    // The plot style changes the colour first, and the blend onto white is applied to its result.
    const std::uint32_t rgb = flattened(pen ? pen->plottedRgb(own) : own);
    const bool gray = pen && pen->isGrayscale();
    graphicsState.fill = graphicsState.stroke =
        gray ? folium::Color{deviceSpaces().gray, {floatToFixed(grayLevel(rgb))}}
             : rgbColor(deviceSpaces().rgb, rgb);

    // Strokes stay plain, and so does a grayscale pen, whose colour has one component. The RGB
    // components set above remain beside the pattern.
    if (pen && !gray && pen->fillStyle != PlotStyleFill::Object) {
        graphicsState.fill.space = context_.resourceCache.patternColorSpace();
        graphicsState.fill.pattern = context_.resourceCache.fillPattern(pen->fillStyle);
    }
}

const PdfGiSubEntityTraits::DeviceSpaces& PdfGiSubEntityTraits::deviceSpaces() {
    // Both spaces are set together, so testing one is enough.
    if (!deviceSpaces_.rgb)
        deviceSpaces_ = {.gray = PageCraft.newColorSpaceByName("DeviceGray"_atom),
                         .rgb = PageCraft.newColorSpaceByName("DeviceRGB"_atom)};
    return deviceSpaces_;
}

// The lower of the two limits wins. With the cap on, an alpha of 255 gives 0.75, while 128 gives
// about 0.5 and is not touched by the cap. Without entity transparency the alpha is ignored.
void PdfGiSubEntityTraits::applyAlpha(std::uint8_t alpha) {
    const double opacity =
        std::min(useEntityTransparency_ ? alpha / 255.0 : 1.0, opacityCapped_ ? kCappedOpacity : 1.0);
    if (opacity == opacity_)
        return;
    flush();
    opacity_ = opacity;
    // PDF/A-1 forbids transparency, so the colour itself is written anew in a paler tone. The
    // opacity must be stored before that, because flattened reads it.
    if (context_.pdfStandard == PdfStandard::PdfA1)
        emitColor();
    else
        graphicsState.extGState = context_.resourceCache.opacityState(opacity);
}

// Under PDF/A-1, black at an opacity of 0.75 becomes a dark gray of about level 64. At an opacity
// of 1 nothing of the white shows.
std::uint32_t PdfGiSubEntityTraits::flattened(std::uint32_t rgb) const {
    return context_.pdfStandard == PdfStandard::PdfA1 ? tinted(rgb, opacity_) : rgb;
}

} // namespace sheetwright
