/*
 * Offers one layout's plot settings as an automation object. Getters read the layout itself, while
 * changes and the list of paper names go through a validator. Each call finds the layout again
 * from a weak document pointer and an id, so the object may outlive its drawing and then raises an
 * error. The device, paper and custom scale setters turn a failed status into an error with its
 * own message.
 */
#include "runtime/cad/editor/automation/LayoutObject.h"

#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/layouts/AcDbPlotSettingsValidator.h"
#include "runtime/cad/editor/AcApDocument.h"

namespace sheetwright {
namespace {

// Any status but eOk becomes an invalid argument error, so the caller's text should say what was
// wrong with the argument.
void require(Acad::ErrorStatus status, const char* failure) {
    if (status != Acad::eOk)
        throw ComError(E_INVALIDARG, failure);
}

class LayoutObject final : public ComObject<IHostLayout> {
public:
    LayoutObject(std::weak_ptr<AcApDocument> document, AcDbObjectId layoutId)
        : document_(std::move(document)), layoutId_(layoutId) {}

    std::u16string name() override { return layout().getLayoutName(); }

    void setConfigName(std::u16string_view device) override {
        require(validator_.setPlotCfgName(layout(), device), "the plot device is not installed");
    }
    std::vector<std::u16string> canonicalMediaNames() override {
        return validator_.canonicalMediaNameList(layout());
    }
    void setCanonicalMediaName(std::u16string_view media) override {
        require(validator_.setCanonicalMediaName(layout(), media), "the plot device has no such paper");
    }
    AcDbPaperSize paperSize() override { return layout().getPlotPaperSize(); }

    Settings::PlotPaperUnits paperUnits() override { return layout().plotPaperUnits(); }
    void setPlotRotation(Settings::PlotRotation rotation) override {
        validator_.setPlotRotation(layout(), rotation);
    }
    void setPlotType(Settings::PlotType type) override { validator_.setPlotType(layout(), type); }
    void setWindowToPlot(const AcDbExtents2d& window) override {
        validator_.setPlotWindowArea(layout(), window.minPoint(), window.maxPoint());
    }
    void setPlotOrigin(const AcGePoint2d& origin) override { validator_.setPlotOrigin(layout(), origin); }

    void setStyleSheet(std::u16string_view name) override { validator_.setCurrentStyleSheet(layout(), name); }

    void setUseStandardScale(bool use) override { validator_.setUseStandardScale(layout(), use); }
    void setCustomScale(const AcDbPrintScale& scale) override {
        require(validator_.setCustomPrintScale(layout(), scale), "a plot scale must be positive");
    }

private:
    // The document is checked first, because the id is only meaningful while its database exists.
    // The id must still name a layout, since the result is dereferenced unchecked. Use the
    // reference within the call and don't store it.
    AcDbLayout& layout() {
        documentOrRaise(document_);
        return *objectOf<AcDbLayout>(layoutId_);
    }

    std::weak_ptr<AcApDocument> document_;
    AcDbObjectId layoutId_;
    AcDbPlotSettingsValidator validator_;
};

} // namespace

// The temporary shared pointer is gone when this returns, so the reference doesn't keep the
// document alive. It holds only as long as the document's owner does, and must not be kept across
// a close.
AcApDocument& documentOrRaise(const std::weak_ptr<AcApDocument>& document) {
    if (document.expired())
        throw ComError(E_FAIL, "the drawing has been closed");
    return *document.lock();
}

ComPtr<IHostLayout> makeLayoutObject(std::weak_ptr<AcApDocument> document, AcDbObjectId layoutId) {
    return makeComObject<LayoutObject>(std::move(document), layoutId);
}

} // namespace sheetwright
