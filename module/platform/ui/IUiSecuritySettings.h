// The security choices that an automation client may hand to `CreatePDF`. The client implements it,
// and raises a `ComError` for a property that it cannot give.
#pragma once

#include "runtime/system/com/Dispatch.h"

#include <cstdint>
#include <string>

namespace sheetwright {

class IUiSecuritySettings : public IDispatch {
public:
    static constexpr Guid kIid{"{47721AF1-B0FC-4911-A009-D2B30ED42639}"};

    enum class KeyLength { Bits40 = 0, Bits128 = 1 };
    enum class Printing { None = 0, LowResolution = 1, FullQuality = 2 };

    // The bits of `allowedChanges`.
    static constexpr std::int32_t kAssembly = 1;
    static constexpr std::int32_t kFormFilling = 2;
    static constexpr std::int32_t kCommenting = 4;
    static constexpr std::int32_t kChanges = 8;

    virtual KeyLength keyLength() = 0;
    virtual void setKeyLength(KeyLength length) = 0;
    virtual bool requireOpenPassword() = 0;
    virtual std::u16string openPassword() = 0;
    virtual bool requirePermissionsPassword() = 0;
    virtual std::u16string permissionsPassword() = 0;
    virtual Printing printing() = 0;
    virtual std::int32_t allowedChanges() = 0;
    virtual bool allowCopying() = 0;
    virtual bool allowAccessibility() = 0;
    virtual bool plainMetadata() = 0;

    // Only passed on to the settings of the same numbers.
    virtual bool property75() { return false; }
    virtual bool property82() { return false; }
    virtual std::u16string property83() { return {}; }
};

} // namespace sheetwright
