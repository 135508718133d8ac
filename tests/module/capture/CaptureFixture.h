// For tests that call the world geometry's primitives directly: an empty drawing, drawn 1:1 in points onto
// the fixture's page, with the traits of a plain entity.
#pragma once

#include "module/capture/draw/PdfGiViewportDraw.h"
#include "module/capture/draw/PdfGiWorldDraw.h"
#include "module/conversion/PDFCreator.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/entities/curves/AcDbLine.h"
#include "runtime/ui/Server.h"
#include "tests/support/FoliumFixture.h"

namespace sheetwright::test {

// The geometry is reached through a global pointer, which the draws created in SetUp provide, so a
// test can use it only between SetUp and TearDown.
class CaptureFixture : public FoliumFixture {
protected:
    void SetUp() override {
        FoliumFixture::SetUp();
        RegisterGraphicsClasses();
        PdfGiContext& context = *PdfGiContext::forDatabase(&database);
        context.setDocument(document);
        context.worldViewDir = context.modelViewDir = AcGeVector3d::kZAxis;
        context.clipMax = {400, 400};
        CreateWorldDraw(&database);
        CreateViewportDraw(&database);

        geometry().beginPage(page);
        geometry().beginRectClip();
        // Passes on the 400 by 400 extents set above, which is why endless lines in the tests end
        // at 0 and 400.
        geometry().clips.setClipExtents({context.clipMin, context.clipMax});
        geometry().traits.setupTraitsForEntity(AcDbLine());
    }

    void TearDown() override {
        // The draws go in reverse order of their creation, and the base's teardown comes last.
        DestroyViewportDraw();
        DestroyWorldDraw();
        DestroyDrawingContext();
        DeleteConversionSession();
        FoliumFixture::TearDown();
    }

    static PdfGiWorldGeometry& geometry() { return *CurrentPdfGiWorldGeometry; }

    Pdf drawn() {
        // A path may still be pending, and without the commit it would be absent from the saved
        // file.
        geometry().commitContent();
        return save();
    }

    // Declared before the database, so it is constructed first and destroyed last.
    const ui::Server server;
    AcDbDatabase database;
};

} // namespace sheetwright::test
