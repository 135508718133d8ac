// The lines that the traits draw: their width and their dashes.

#include "module/capture/PdfGiContext.h"
#include "module/capture/traits/LinePattern.h"
#include "module/capture/traits/PdfGiSubEntityTraits.h"

namespace sheetwright {

void PdfGiSubEntityTraits::setLineWeight(AcDb::LineWeight weight) {
    lineWeight_ = weight;
    // While the lineweight is locked, the new value is only kept in lineWeight_. It reaches the
    // page at the next call of updateLineWidth().
    if (!lineweightLocked)
        updateLineWidth();
}

void PdfGiSubEntityTraits::updateLineWidth() {
    if (!context_.plotLineweights)
        return;
    const folium::Fixed width = folium::floatToFixed(lineWeightInMillimetres() * context_.lineWidthFactor());
    // An unchanged width returns before the flush, so equal neighbours are not split. When it does
    // change, the flush must come first, so that what was gathered under the old width is not
    // drawn with the new one.
    if (width == graphicsState.lineWidth)
        return;
    flush();
    graphicsState.lineWidth = width;
}

double PdfGiSubEntityTraits::lineWeightInMillimetres() {
    if (plotStylePen_ && plotStylePen_->setsLineweight())
        return context_.plotStyleTable.lineweightOf(*plotStylePen_);
    const AcDb::LineWeight weight = resolveLineWeight(lineWeight_);
    // A weight that is still negative after resolving stands for no width of its own and takes the
    // context's default. Others count hundredths of a millimetre: 25 gives 0.25.
    return weight < 0 ? context_.defaultLineweight : static_cast<int>(weight) / 100.0;
}

bool PdfGiSubEntityTraits::plotStylePenSetsLinetype() const {
    return plotStylePen_ && plotStylePen_->setsLinetype();
}

void PdfGiSubEntityTraits::setLineType(AcDbObjectId linetypeId) {
    linetypeId_ = linetypeId;
    if (!plotStylePenSetsLinetype())
        updateLinetype();
}

void PdfGiSubEntityTraits::updateLinetype() {
    if (plotStylePenSetsLinetype()) {
        currentLinetype_ = plotStyleLinetype_;
        rescaleLinetype();
        return;
    }
    const AcDbObjectId id = resolveLinetype(linetypeId_);
    // A null id never matches here. It goes on to the holder below, which then gives way to the
    // continuous linetype, so currentLinetype_ can be dereferenced.
    if (id && id == currentLinetype_->objectId())
        return;
    const LinetypeHolder linetype(id);
    setCurrentLinetype(linetype ? linetype : continuousLinetype_);
}

void PdfGiSubEntityTraits::setLineTypeScale(double scale) {
    if (scale == lineTypeScale_)
        return;
    lineTypeScale_ = scale;
    rescaleLinetype();
}

void PdfGiSubEntityTraits::rescaleLinetype() {
    effectiveLinetypeScale_ = context_.linetypeFactor() * lineTypeScale_;
    if (plotStylePenSetsLinetype())
        SetPlotStyleLinetype(*plotStyleLinetype_, plotStylePen_->linetype,
                             context_.scale * effectiveLinetypeScale_);
    updateLinePattern();
}

void PdfGiSubEntityTraits::setCurrentLinetype(const LinetypeHolder& linetype) {
    if (!linetype)
        return;
    currentLinetype_ = linetype;
    updateLinePattern();
}

void PdfGiSubEntityTraits::updateLinePattern() {
    const folium::LinePattern pattern =
        BuildLinePattern(*currentLinetype_, context_.scale * effectiveLinetypeScale_);
    if (pattern == graphicsState.linePattern)
        return;
    flush();
    // This replaces the whole pattern, including a phase that setLinePatternPhase() had put there.
    graphicsState.linePattern = pattern;
}

void PdfGiSubEntityTraits::setLinePatternPhase(folium::Fixed phase) {
    if (phase == graphicsState.linePattern.phase)
        return;
    flush();
    graphicsState.linePattern.phase = phase;
}

} // namespace sheetwright
