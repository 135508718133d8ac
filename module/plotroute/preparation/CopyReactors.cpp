/*
 * Follows the host's cloning to learn which copy was made of each watched object. For a proxy, a
 * line is appended and watched in its stead, the caller has that line cloned, and a swap of ids
 * then puts the proxy where the clone stands.
 */
#include "module/plotroute/preparation/CopyReactors.h"

#include "module/platform/holders/AcSmartPtr.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/entities/curves/AcDbLine.h"

namespace sheetwright::PDFConverter {

CopyReactor::~CopyReactor() {
    // An erased object is opened too, since it would otherwise keep a pointer to a reactor that is
    // gone.
    for (const auto& [id, copyId] : copies_)
        if (const AcSmartPtr<AcDbObject> watched(id, AcDb::kForWrite, true); watched)
            watched->removeReactor(this);
}

void CopyReactor::watch(AcDbObject& object) {
    object.addReactor(this);
    copies_[object.objectId()] = object.objectId();
}

void CopyReactor::copied(const AcDbObject& source, const AcDbObject& copy) {
    // If an object is copied more than once, the last copy counts.
    copies_[source.objectId()] = copy.objectId();
}

AcDbObjectId AcDbProxyObjectReactor::addPlaceholderFor(const AcDbObject& proxy) {
    const AcSmartPtr<AcDbBlockTableRecord> block(proxy.ownerId(), AcDb::kForWrite);
    const AcSmartPtr<AcDbLine> placeholder(block->appendAcDbEntity(std::make_unique<AcDbLine>()),
                                           AcDb::kForWrite);
    watch(*placeholder);
    proxyIds_[placeholder->objectId()] = proxy.objectId();
    return placeholder->objectId();
}

void AcDbProxyObjectReactor::putProxiesInPlace(AcDbObjectId hiddenLayerId) {
    for (const auto& [placeholderId, copyId] : copies()) {
        // Has to precede the swap: until then the id names the line, afterwards it names the
        // proxy, which must stay visible.
        AcSmartPtr<AcDbEntity>(copyId, AcDb::kForWrite)->setLayer(hiddenLayerId);
        AcSmartPtr<AcDbEntity>(proxyIds_.at(placeholderId), AcDb::kForWrite)->swapIdWith(copyId);
    }
}

} // namespace sheetwright::PDFConverter
