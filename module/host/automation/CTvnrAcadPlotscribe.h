// The module's automation object. It prepares a conversion from its caller's arguments and has the host
// run it as a command, in the active drawing's context.
#pragma once

#include "module/host/automation/ITvnrAcadPlotscribe20140.h"

namespace sheetwright {

class CTvnrAcadPlotscribe final : public ComObject<ITvnrAcadPlotscribe20140> {
public:
    HResult CreatePDF(std::u16string_view pdfFilePath, const Variant& security, const Variant& jobOption,
                      const Variant& otherOptions, const Variant& logParams, const Variant& progressBar,
                      std::int32_t* layoutMatch) override;

    // Late-bound calls go by the type library, and fail while that is not registered.
    DispId GetIDsOfNames(std::u16string_view name) override;
    Variant Invoke(DispId member, InvokeKind kind, DispatchArguments arguments) override;
};

} // namespace sheetwright
