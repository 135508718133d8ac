// What an automation client needs in order to convert the host's active drawing. After the command
// "PDFEL _R", one client can activate the class `kPlotscribeClassId` and ask it for this interface.
#pragma once

#include "runtime/system/com/Dispatch.h"

#include <cstdint>
#include <string_view>

namespace sheetwright {

constexpr Guid kPlotscribeClassId{"{286FF652-3988-4CCA-AE39-D73ADC49DDEF}"};

/// The option flags of `CreatePDF`. With none at all, the server's current settings apply.
enum CreatePdfFlags : std::int32_t {
    kCreateLinks = 0x1,
    kAddBookmarks = 0x2,
    kSetProperty12 = 0x4,
    kConvertAllLayers = 0x20, ///< as optional content
    kAttachSource = 0x80,
    kAddMeasures = 0x400,
    kConformToPdfE = 0x40000,
    kShowLayersPanel = 0x100000,
    kConvertAllLayouts = 0x200000, ///< otherwise only the current one
    kConformToPdfA = 0x20000000,
    kConvertModelTo3D = 0x40000000,
};

class ITvnrAcadPlotscribe20140 : public IDispatch {
public:
    static constexpr Guid kIid{"{36E97598-3308-4764-9B42-B18F5C2CC982}"};
    static constexpr DispId kCreatePdfId = 1;

    /// Returns S_OK after any attempt to convert, even one that failed. A variant of another form than these
    /// is ignored:
    ///  - `security`: an object, which must have `IUiSecuritySettings`. Its passwords hold for this call
    ///  only.
    ///  - `jobOption`: `LayerSettings`, the layers to convert with `kConvertAllLayers`, and the names of
    ///  their groups.
    ///  - `otherOptions`: the flags; or an array of the flags and the layouts, by name or as `LayoutRecord`s.
    ///  - `logParams`: a `JobCommandInfo` for the job record.
    ///  - `progressBar`: an object that has `IConversionProgress`.
    /// `layoutMatch`, unless null, gets 0 when all the named layouts exist, 2 when some do and -15 when none
    /// does.
    virtual HResult CreatePDF(std::u16string_view pdfFilePath, const Variant& security,
                              const Variant& jobOption, const Variant& otherOptions, const Variant& logParams,
                              const Variant& progressBar, std::int32_t* layoutMatch) = 0;
};

} // namespace sheetwright
