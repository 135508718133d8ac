#include "runtime/cad/rx/AcRxObject.h"

#include "runtime/cad/rx/AcRxRegistry.h"

namespace sheetwright {
namespace {

std::size_t nextClassIndex() {
    static std::size_t count = 0;
    return count++;
}

} // namespace

AcRxClass* AcRxObject::desc() {
    static AcRxClass root(u"AcRxObject", nullptr, u"", {});
    return &root;
}

AcRxClass* AcRxObject::isA() const {
    return desc();
}

std::unique_ptr<AcRxObject> AcRxObject::clone() const {
    const auto copy = isA()->operations().copy;
    return copy ? copy(*this) : nullptr;
}

Acad::ErrorStatus AcRxObject::copyFrom(const AcRxObject& other) {
    if (other.isA() != isA())
        return Acad::eNotThatKindOfClass;
    const auto assign = isA()->operations().assign;
    if (!assign)
        return Acad::eNotApplicable;
    assign(*this, other);
    return Acad::eOk;
}

AcRxObject* AcRxObject::queryX(const AcRxClass* protocol) const {
    return isA()->queryX(protocol);
}

AcRxClass::AcRxClass(std::u16string_view name, AcRxClass* parent, std::u16string_view dxfName,
                     AcRxOperations operations)
    : parent_(parent), index_(nextClassIndex()), name_(name), dxfName_(dxfName), operations_(operations) {
    acrxClassDictionary().atPut(name, this);
}

void AcRxClass::addX(const AcRxClass* protocol, AcRxObject* extension) {
    std::erase_if(extensions_, [&](const auto& entry) { return entry.first == protocol; });
    extensions_.emplace_back(protocol, extension);
}

AcRxObject* AcRxClass::queryX(const AcRxClass* protocol) const {
    for (const auto& [kind, extension] : extensions_)
        if (kind == protocol)
            return extension;
    return parent_ ? parent_->queryX(protocol) : nullptr;
}

} // namespace sheetwright
