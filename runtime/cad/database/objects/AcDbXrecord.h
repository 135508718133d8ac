// Any data that an application stores in a drawing. A text may hold any character, zero too.
#pragma once

#include "runtime/cad/database/AcDbObject.h"

namespace sheetwright {

class AcDbXrecord final : public AcDbObject {
    RX_DECLARE_CLASS(AcDbXrecord);

public:
    const ResbufChain& rbChain() const { return chain_; }
    void setFromRbChain(ResbufChain chain) { change(chain_, std::move(chain)); }

private:
    ResbufChain chain_;
};

} // namespace sheetwright
