/*
 * Turns an entity's resolved properties into a pen, and picks the linetype that a plot style may
 * substitute. The constructor fixes the scale of line weights and loads the style table once;
 * after that, penFor and styleLinetypeFor both go through styleOf to find the entry that applies.
 * Named styles and substituted linetypes are remembered on first use, which is why the lookups are
 * not const.
 */
#include "runtime/cad/plot/draw/PenSet.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/objects/AcDbDictionary.h"
#include "runtime/cad/editor/SystemVariables.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Text.h"

namespace sheetwright::plot {

PenSet::PenSet(const AcDbLayout& layout, Transparency transparency)
    : database_(*layout.database()), pointsPerUnit_(layout.sheet().millimetresPerUnit * kPointsPerMillimetre),
      defaultWeight_(defaultLineWeightOf(layout)), plotsTransparency_(layout.plotTransparency()),
      transparency_(transparency) {
    const double millimetresPerPaperUnit =
        layout.plotPaperUnits() == AcDbPlotSettings::kInches ? kMillimetresPerInch : 1;
    // Without printed line weights the factor stays 0, and so does every pen width. When weights
    // scale with the plot, an inch layout at 12.7 mm per unit gets 12.7 / 25.4, half of
    // kPointsPerMillimetre.
    if (layout.printLineweights())
        pointsPerWeight_ =
            layout.scaleLineweights() ? pointsPerUnit_ / millimetresPerPaperUnit : kPointsPerMillimetre;
    if (!layout.getCurrentStyleSheet().empty() && layout.plotPlotStyles())
        loadStyles(layout);
}

void PenSet::loadStyles(const AcDbLayout& layout) {
    const std::u16string& name = layout.getCurrentStyleSheet();
    const std::optional<std::u16string> path = acdbHostApplicationServices()->findFile(
        name, AcDbHostApplicationServices::kPlotStyleFile, &database_);
    if (!path || !table_.load(*path))
        warnOnce("plot style table \"" + toUtf8(name) + (path ? "\" cannot be read" : "\" not found") +
                 ", plotting without it");
}

const PlotStyleEntry* PenSet::styleOf(const Look& look) {
    if (table_.isColorDependent())
        return look.color.isByACI() ? table_.styleOfColor(look.color.colorIndex()) : nullptr;

    // A failed lookup is stored as null, so a name is looked up only once. The stored pointers
    // come from the table, which must therefore not be loaded again after the constructor.
    const auto [entry, isNew] = namedStyles_.try_emplace(look.plotStyleNameId);
    if (const auto* names = isNew ? objectOf<AcDbDictionary>(database_.plotStyleNameDictionaryId()) : nullptr)
        entry->second = table_.styleNamed(names->nameAt(look.plotStyleNameId));
    return entry->second;
}

Pen PenSet::penFor(const Look& look) {
    Pen pen;
    pen.rgb = look.color.onPaper().trueColor();
    pen.alpha = plotsTransparency_ ? look.alpha : AcCmTransparency::kOpaque;
    // Negative values take the layout's default; others are hundredths of a millimetre, so 25
    // means 0.25.
    double weight = look.lineWeight < 0 ? defaultWeight_ : static_cast<int>(look.lineWeight) / 100.0;

    if (const PlotStyleEntry* style = styleOf(look)) {
        pen.rgb = style->plottedRgb(pen.rgb);
        pen.isGray = style->isGrayscale();
        pen.end = style->endStyle;
        pen.join = style->joinStyle;
        pen.fillStyle = pen.isGray ? PlotStyleFill::Object : style->fillStyle;
        if (style->setsLineweight())
            weight = table_.lineweightOf(*style);
    }
    pen.width = weight * pointsPerWeight_;
    // The share must be read before alpha is overwritten. An alpha of 51 gives a share of 0.2,
    // which goes into the colour while the pen itself becomes opaque.
    if (transparency_ == Transparency::Flattened) {
        pen.inkShare = pen.alpha / 255.0;
        pen.alpha = AcCmTransparency::kOpaque;
        pen.rgb = tinted(pen.rgb, pen.inkShare);
    }
    return pen;
}

const AcDbLinetypeTableRecord* PenSet::styleLinetypeFor(const Look& look) {
    const PlotStyleEntry* style = styleOf(look);
    if (!style || !style->setsLinetype())
        return nullptr;

    // Map nodes do not move when others are added, so a pointer returned earlier remains valid.
    const auto [entry, isNew] = styleLinetypes_.try_emplace(style->linetype);
    if (isNew) {
        std::vector<AcDbLinetypeDash> dashes;
        for (const double length : plotStyleDashes(style->linetype))
            dashes.emplace_back().length = length;
        entry->second.setDashes(std::move(dashes));
    }
    return &entry->second;
}

} // namespace sheetwright::plot
