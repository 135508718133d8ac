/*
 * Spells names in two ways. For content streams, `spelledName` escapes every byte that needs it;
 * for the object model, `writableName` escapes at most '#', because the model's writer sees to the
 * rest.
 */
#include "runtime/folium/core/Names.h"

#include <fmt/format.h>
#include <qpdf/QPDFObjectHandle.hh>

namespace sheetwright::folium {

namespace {

constexpr std::string_view kDelimiters = "()<>[]{}/%#";

bool isRegular(char byte) {
    // Where char is signed, bytes from 0x80 on would be negative and compare wrongly.
    const auto code = static_cast<unsigned char>(byte);
    return code > ' ' && code < 0x7F && kDelimiters.find(byte) == std::string_view::npos;
}

std::string escaped(char byte) {
    return fmt::format("#{:02X}", static_cast<unsigned char>(byte));
}

} // namespace

std::string spelledName(std::string_view slashedName) {
    std::string spelled = "/";
    spelled.reserve(slashedName.size());
    // The leading slash must be there: an empty name makes `substr` throw. "/A B#" becomes
    // "/A#20B#23".
    for (const char byte : slashedName.substr(1)) {
        if (isRegular(byte))
            spelled += byte;
        else
            spelled += escaped(byte);
    }
    return spelled;
}

bool writerSpellsNumberSign() {
    // Found out by a trial, once per run, since it depends on the qpdf in use.
    static const bool spells = QPDFObjectHandle::newName("/#").unparse() == "/#23";
    return spells;
}

std::string writableName(std::string_view slashedName) {
    if (writerSpellsNumberSign() || slashedName.find('#') == std::string_view::npos)
        return std::string(slashedName);
    std::string writable;
    for (const char byte : slashedName)
        writable += byte == '#' ? escaped(byte) : std::string(1, byte);
    return writable;
}

} // namespace sheetwright::folium
