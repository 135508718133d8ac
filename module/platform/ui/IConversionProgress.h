// The progress object that an automation client may hand to `CreatePDF`. The client implements it.
#pragma once

#include "runtime/system/com/Dispatch.h"

#include <cstdint>

namespace sheetwright {

class IConversionProgress : public IDispatch {
public:
    static constexpr Guid kIid{"{A2128EBB-0321-4129-86B9-633DE0FCD5B0}"};

    /// Called whenever the conversion could stop. `goOn` is true on entry; false cancels.
    virtual HResult Report(std::int32_t stage, float fraction, std::int32_t stageCount, bool& goOn) = 0;
};

} // namespace sheetwright
