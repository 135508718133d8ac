// A function for each of some run-time classes, found without a search.
#pragma once

#include "runtime/cad/rx/AcRxObject.h"

#include <vector>

namespace sheetwright {

template <class FunctionPointer>
class ClassTable {
public:
    /// For objects of exactly this class: a derived one does not inherit the function.
    void add(const AcRxClass* rxClass, FunctionPointer function) {
        if (rxClass->index() >= functions_.size())
            functions_.resize(rxClass->index() + 1);
        functions_[rxClass->index()] = function;
    }

    /// Null when the class has none.
    FunctionPointer find(const AcRxClass* rxClass) const {
        return rxClass->index() < functions_.size() ? functions_[rxClass->index()] : nullptr;
    }

private:
    std::vector<FunctionPointer> functions_;
};

} // namespace sheetwright
