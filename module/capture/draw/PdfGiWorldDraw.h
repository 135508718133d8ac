// What an entity's `worldDraw` is handed. It owns the conversion's traits and world geometry.
#pragma once

#include "module/capture/PdfGiWorldGeometry.h"
#include "module/capture/draw/PdfGiCommonDraw.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"

namespace sheetwright {

class PdfGiWorldDraw final : public PdfGiCommonDraw<PdfGiWorldDraw, AcGiWorldDraw> {
public:
    static constexpr std::u16string_view kClassName = u"PdfGiWorldDraw";

    explicit PdfGiWorldDraw(AcDbDatabase& database);

    /// Commits what a page that failed has left behind.
    ~PdfGiWorldDraw() override;

    PdfGiWorldGeometry& geometry() const override { return *CurrentPdfGiWorldGeometry; }
    void commitContent() { geometry_.commitContent(); }

private:
    PdfGiSubEntityTraits traits_;
    PdfGiWorldGeometry geometry_;
};

/// Null outside a conversion.
inline PdfGiWorldDraw* CurrentPdfGiWorldDraw = nullptr;

/// Makes the world draw unless it exists. The drawing context has to outlive it.
void CreateWorldDraw(AcDbDatabase* database);
void DestroyWorldDraw();

} // namespace sheetwright
