#include "module/platform/engines/BrikStringAtom.h"

#include "module/platform/engines/interfaces/BrikInterfaces.h"

#include <fmt/format.h>

#include <new>
#include <string>

namespace sheetwright {

bool AddRefStringAtom(BrikAtom* atom) {
    BrikStringInterface.callIfBound<brik::AddRefStringAtom>(atom);
    return true;
}

void DeleteStringAtom(BrikAtom* atom) {
    BrikStringInterface.callIfBound<brik::DeleteStringAtom>(atom);
}

BrikStringAtom::BrikStringAtom(Reference atom)
    : atom_(std::move(atom)),
      text_(atom_ ? BrikStringInterface.call<brik::GetCString>(atom_.get()) : nullptr) {}

BrikStringAtom::BrikStringAtom(const char* text)
    : BrikStringAtom(Reference::adopt(BrikStringInterface.call<brik::NewStringAtom>(text))) {
    if (!atom_)
        throw std::bad_alloc();
}

BrikStringAtom BrikStringAtom::fromNumber(std::uint64_t value) {
    return BrikStringAtom(fmt::format("0x{:016x}", value).c_str());
}

BrikStringAtom operator+(const BrikStringAtom& a, const BrikStringAtom& b) {
    return BrikStringAtom((std::string(a.text()) + b.text()).c_str());
}

} // namespace sheetwright
