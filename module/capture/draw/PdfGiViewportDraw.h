// What an entity's `viewportDraw` is handed. It owns the view of the pass under way.
#pragma once

#include "module/capture/draw/PdfGiCommonDraw.h"
#include "module/capture/draw/PdfGiViewport.h"
#include "module/capture/draw/PdfGiViewportGeometry.h"
#include "module/platform/holders/AcSharedPtr.h"
#include "runtime/cad/graphics/AcGiViewportDraw.h"

#include <memory>

namespace sheetwright {

class PdfGiViewportDraw final : public PdfGiCommonDraw<PdfGiViewportDraw, AcGiViewportDraw> {
public:
    static constexpr std::u16string_view kClassName = u"PdfGiViewportDraw";

    explicit PdfGiViewportDraw(AcDbDatabase& database);

    /// Takes the view of a viewport entity or, with `isView`, of a view table record. False, and the view
    /// is the default one, when that cannot be opened or shows nothing.
    bool setViewport(AcDbObjectId id, bool isView);

    PdfGiViewport& viewport() const override { return *viewport_; }
    PdfGiViewportGeometry& geometry() const override { return *geometry_; }
    AcDbObjectId viewportObjectId() const override { return viewportObjectId_; }

private:
    std::unique_ptr<PdfGiViewportGeometry> geometry_;
    AcSharedPtr<PdfGiViewport> viewport_;
    AcDbObjectId viewportObjectId_;
};

/// Null outside a conversion.
inline PdfGiViewportDraw* CurrentPdfGiViewportDraw = nullptr;

/// Makes the viewport draw unless it exists. The world draw has to outlive it.
void CreateViewportDraw(AcDbDatabase* database);
void DestroyViewportDraw();

} // namespace sheetwright
