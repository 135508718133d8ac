// An interned string of the component library: equal texts have one address.
#pragma once

#include "module/platform/engines/binding/EngineRef.h"
#include "runtime/engines/api/BrikProcedures.h"

#include <cstdint>

namespace sheetwright {

bool AddRefStringAtom(BrikAtom* atom);
void DeleteStringAtom(BrikAtom* atom);

class BrikStringAtom {
public:
    BrikStringAtom() = default;
    explicit BrikStringAtom(const char* text);
    explicit BrikStringAtom(BrikAtom* atom) : BrikStringAtom(Reference(atom)) {}
    static BrikStringAtom adopt(BrikAtom* atom) { return BrikStringAtom(Reference::adopt(atom)); }

    /// "0x" and sixteen hexadecimal digits.
    static BrikStringAtom fromNumber(std::uint64_t value);

    explicit operator bool() const { return static_cast<bool>(atom_); }
    BrikAtom* get() const { return atom_.get(); }
    const char* text() const { return atom_ ? text_ : ""; }

    friend BrikStringAtom operator+(const BrikStringAtom& a, const BrikStringAtom& b);

private:
    using Reference = EngineRef<BrikAtom, AddRefStringAtom, DeleteStringAtom>;

    explicit BrikStringAtom(Reference atom);

    Reference atom_;
    const char* text_ = nullptr;
};

} // namespace sheetwright
