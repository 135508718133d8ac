// The reactors that follow the host's copying, to learn which copy was made of what.
#pragma once

#include "runtime/cad/database/AcDbObject.h"

#include <map>

namespace sheetwright::PDFConverter {

/// Watches objects for as long as it lives.
class CopyReactor : public AcDbObjectReactor {
public:
    CopyReactor() = default;
    CopyReactor(const CopyReactor&) = delete;
    ~CopyReactor() override;

    void watch(AcDbObject& object);
    void copied(const AcDbObject& source, const AcDbObject& copy) override;

    /// Each watched object with its copy, or with itself while it has none.
    const std::map<AcDbObjectId, AcDbObjectId>& copies() const { return copies_; }

private:
    std::map<AcDbObjectId, AcDbObjectId> copies_;
};

/// Watches the viewports of a sheet and their clip entities.
using AcDbViewportReactor = CopyReactor;

/// A proxy entity belongs to an application that is not there, and is not to be copied. A placeholder is
/// copied instead, and the proxy then takes the place of that copy.
class AcDbProxyObjectReactor final : CopyReactor {
public:
    /// Appends the placeholder to the proxy's block and gives its id.
    AcDbObjectId addPlaceholderFor(const AcDbObject& proxy);

    /// Once the placeholders are copied. What is left of them goes to the layer.
    void putProxiesInPlace(AcDbObjectId hiddenLayerId);

private:
    std::map<AcDbObjectId, AcDbObjectId> proxyIds_; ///< By placeholder.
};

} // namespace sheetwright::PDFConverter
