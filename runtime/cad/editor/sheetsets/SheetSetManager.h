// The host's sheet-set manager. A sheet set is a list of layouts from any number of drawings; its XML form is
// read.
#pragma once

#include "runtime/system/com/ComPtr.h"

#include <optional>
#include <string>
#include <string_view>

namespace sheetwright {

struct AcSmAcDbLayoutReference {
    /// Where the drawing was found or, failing that, where the set says it is.
    std::u16string fileName;
    std::u16string name;
};

class IAcSmSheetEnumerator : public IUnknown {
public:
    static constexpr Guid kIid{"{3C0F5A73-9D24-4E8B-A6C1-52B7E09D4F10}"};

    /// The next sheet's layout, subsets included. Raises a `ComError` for a sheet that names none.
    virtual std::optional<AcSmAcDbLayoutReference> next() = 0;
};

class IAcSmSheetSetMgr : public IUnknown {
public:
    static constexpr Guid kClassId{"{7889CD73-6054-42B8-A3A3-12FEA1BE42A4}"};
    static constexpr Guid kIid{"{79043A78-6617-49DB-B019-779A3552642D}"};

    /// Throws a `std::runtime_error` that says why the file is no sheet set.
    virtual ComPtr<IAcSmSheetEnumerator> openDatabase(std::u16string_view path) = 0;
};

ComPtr<IUnknown> makeSheetSetManager();

} // namespace sheetwright
