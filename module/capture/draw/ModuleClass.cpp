/*
 * Enters the seven classes in the host's run-time class registry, each under its parent's name; a
 * repeated call changes nothing, because `rxInit` accepts a class that is already its own.
 */
#include "module/capture/draw/ModuleClass.h"

#include "module/capture/PdfGiContext.h"
#include "module/capture/PdfGiWorldGeometry.h"
#include "module/capture/draw/PdfGiViewportDraw.h"
#include "module/capture/draw/PdfGiWorldDraw.h"

namespace sheetwright {

void RegisterGraphicsClasses() {
    PdfGiContext::rxInit();
    PdfGiSubEntityTraits::rxInit();
    PdfGiViewport::rxInit();
    PdfGiViewportDraw::rxInit();
    PdfGiViewportGeometry::rxInit();
    PdfGiWorldDraw::rxInit();
    PdfGiWorldGeometry::rxInit();
}

} // namespace sheetwright
