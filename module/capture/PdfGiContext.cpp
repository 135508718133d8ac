/*
 * Owns the one drawing context and keeps its derived values in step. `forDatabase` makes the
 * context on first use and resets it for each drawing; the setters then fill in the output and the
 * scale. `CurrentPdfGiContext` borrows the same object, so the two are set and cleared together.
 */
#include "module/capture/PdfGiContext.h"

#include "formats/text/CodePageGuess.h"
#include "module/capture/PdfGiWorldGeometry.h"
#include "module/platform/CRegistry.h"
#include "module/platform/folium/FoliumTables.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/cad/editor/SystemVariables.h"
#include "runtime/system/RegistryKeys.h"
#include "runtime/system/ScopeExit.h"

#include <algorithm>

namespace sheetwright {
namespace {

/// How far a curve may stray on the page, in points.
constexpr double kPageTolerance = 0.1;

/// Stands in for a scale of zero, by which much is divided.
constexpr double kSmallestScale = 1e-30;

std::unique_ptr<PdfGiContext> theContext;

} // namespace

// The switch is read when the context is made, not on each reset. Without a registry value, forms
// are on.
PdfGiContext::PdfGiContext()
    : formXEnable(CRegistry(RegistryRoot::LocalMachine, kModuleSwitchesKey)
                      .getBinaryW(u"FormXEnable")
                      .value_or(true)) {}

PdfGiContext* PdfGiContext::forDatabase(AcDbDatabase* database) {
    if (!theContext && desc())
        theContext = rxCast<PdfGiContext>(desc()->create());
    CurrentPdfGiContext = theContext.get();
    if (theContext) {
        theContext->database_ = database;
        // `reset` reads its settings through `database_`, which therefore has to be assigned
        // first.
        theContext->reset();
        ResetCodePageGuesses(CodePage{acdbHostApplicationServices()->getSystemCodePage()});
    }
    return CurrentPdfGiContext;
}

void PdfGiContext::reset() {
    byLayerLinetypeId = database_->byLayerLinetype();
    byBlockLinetypeId = database_->byBlockLinetype();
    ltScale = database_->ltscale();
    psLtScale = database_->psltscale();
    fillMode = database_->fillmode();
    pdsize = database_->pdsize();
    // The variable counts hundredths of a millimetre: 25 becomes 0.25.
    defaultLineweight = acedGetVar(u"LWDEFAULT").value_or(Resbuf()).real() / 100;

    lineweightFactor = 1;
    scaleLineweights = plotLineweights = plotStyleInUse = false;
}

// A null output clears the object document as well, and the cache is reset either way, so no
// resource of one document is used in another.
void PdfGiContext::setDocument(folium::Document* output) {
    document = output;
    objectDocument = output ? DocTree.objLayerDoc(output) : nullptr;
    resourceCache.reset(objectDocument);
}

void PdfGiContext::setScale(double drawingToPage) {
    // At scale 2 the tolerance is 0.05 model units. Zero and negative scales are raised to 1e-30,
    // which keeps the division finite.
    scale = std::max(kSmallestScale, drawingToPage);
    tolerance = kPageTolerance / scale;
}

bool PdfGiContext::loadPlotStyleTable(std::u16string_view path) {
    const bool loaded = plotStyleTable.load(path);
    // The path is kept even when loading fails. Success does not switch plot styles on; that is
    // left to the caller.
    plotStylePath = path;
    if (!loaded)
        plotStyleInUse = false;
    return loaded;
}

bool PdfGiContext::drawPlainText(const AcGePoint3d& position, char16_t character,
                                 const AcGiTextStyle& style) const {
    PdfGiWorldGeometry& geometry = *CurrentPdfGiWorldGeometry;
    // The mode holds for this call only and then returns to its former value, even if drawing
    // throws.
    const ScopedValue plain(geometry.state.plainTextMode, true);
    return geometry.text(position, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, {&character, 1}, true, style);
}

// Clearing the borrowed pointer too keeps it from dangling. A later `forDatabase` makes a new
// context.
void DestroyDrawingContext() {
    theContext.reset();
    CurrentPdfGiContext = nullptr;
}

} // namespace sheetwright
