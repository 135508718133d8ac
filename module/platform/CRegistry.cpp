#include "module/platform/CRegistry.h"

#include "runtime/system/CodePage.h"

#include <cstdlib>
#include <cstring>

namespace sheetwright {
namespace {

template <class Number>
RegistryValue toValue(RegistryValue::Type type, Number number) {
    return {type, std::string(reinterpret_cast<const char*>(&number), sizeof number)};
}

/// The stored type does not matter, only that the data fits.
template <class Number>
std::optional<Number> toNumber(const std::optional<RegistryValue>& value) {
    if (!value || value->data.size() > sizeof(Number))
        return std::nullopt;
    Number number = 0;
    std::memcpy(&number, value->data.data(), value->data.size());
    return number;
}

} // namespace

void CRegistry::setStringW(std::u16string_view name, std::u16string_view value) const {
    registry().setText(root_, key_, name, value);
}

std::optional<std::u16string> CRegistry::getStringW(std::u16string_view name) const {
    return registry().text(root_, key_, name);
}

void CRegistry::setBinaryW(std::u16string_view name, bool value) const {
    registry().setValue(root_, key_, name, toValue<std::uint8_t>(RegistryValue::Type::Binary, value));
}

std::optional<bool> CRegistry::getBinaryW(std::u16string_view name) const {
    const auto byte = toNumber<std::uint8_t>(registry().value(root_, key_, name));
    return byte ? std::optional(*byte != 0) : std::nullopt;
}

void CRegistry::setStringA(std::string_view name, std::string_view value) const {
    setStringW(decodeText(name), decodeText(value));
}

std::optional<std::string> CRegistry::getStringA(std::string_view name) const {
    const auto text = getStringW(decodeText(name));
    return text ? std::optional(encodeText(*text)) : std::nullopt;
}

void CRegistry::setBinaryA(std::string_view name, bool value) const {
    setBinaryW(decodeText(name), value);
}

std::optional<bool> CRegistry::getBinaryA(std::string_view name) const {
    return getBinaryW(decodeText(name));
}

void CRegistry::setDwordA(std::string_view name, std::uint32_t value) const {
    registry().setValue(root_, key_, decodeText(name), toValue(RegistryValue::Type::Dword, value));
}

std::optional<std::uint32_t> CRegistry::getDwordA(std::string_view name) const {
    return toNumber<std::uint32_t>(registry().value(root_, key_, decodeText(name)));
}

void CRegistry::setFlagStringA(std::string_view name, bool value) const {
    setStringA(name, value ? "1" : "0");
}

std::optional<bool> CRegistry::getFlagStringA(std::string_view name) const {
    const auto text = getStringA(name);
    return text ? std::optional(*text == "1") : std::nullopt;
}

void CRegistry::setIntStringA(std::string_view name, std::int32_t value) const {
    setStringA(name, std::to_string(value));
}

std::optional<std::int32_t> CRegistry::getIntStringA(std::string_view name) const {
    const auto text = getStringA(name);
    if (!text || text->empty())
        return std::nullopt;
    return static_cast<std::int32_t>(std::strtol(text->c_str(), nullptr, 10));
}

bool CRegistry::deleteKeyTree() const {
    return !key_.empty() && registry().deleteKey(root_, key_);
}

bool CRegistry::hasNoSubkeys() const {
    return registry().subkeys(root_, key_).empty();
}

} // namespace sheetwright
