// What the world draw and the viewport draw answer alike.
#pragma once

#include "module/capture/PdfGiContext.h"
#include "module/capture/traits/PdfGiSubEntityTraits.h"
#include "runtime/cad/graphics/AcGiCommonDraw.h"
#include "runtime/system/WorkBudget.h"

namespace sheetwright {

// Context, traits and deviation are read from the `Current...` globals at each call and not kept
// here, so these may be asked for only while the globals are set.
template <class Self, class Parent>
class PdfGiCommonDraw : public ModuleClass<Self, Parent> {
public:
    AcGiRegenType regenType() const override { return regenType_; }
    void setRegenType(AcGiRegenType type) { regenType_ = type; }
    int numberOfIsolines() const override { return isolines_; }
    void setIsolines(int count) { isolines_ = count; }

    // An entity that asks while it draws is told to stop once the work budget is spent.
    bool regenAbort() const override { return WorkBudget::isSpent(); }
    bool isDragging() const override { return false; }
    double deviation() const override { return CurrentPdfGiContext->tolerance; }

    PdfGiContext& context() const override { return *CurrentPdfGiContext; }
    PdfGiSubEntityTraits& subEntityTraits() const override { return *CurrentPdfGiSubEntityTraits; }
    // `geometry()` is the derived class's override, so both names lead to the same object.
    AcGiGeometry& rawGeometry() const override { return this->geometry(); }

protected:
    explicit PdfGiCommonDraw(int isolines) : isolines_(isolines) {}

private:
    AcGiRegenType regenType_ = kAcGiStandardDisplay;
    int isolines_;
};

} // namespace sheetwright
