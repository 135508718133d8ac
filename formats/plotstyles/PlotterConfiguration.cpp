/*
 * Searches the unpacked text for one setting instead of parsing it, and compares only the next
 * four characters, so "false" matches in any case and an unreadable file finds nothing.
 */
#include "formats/plotstyles/PlotterConfiguration.h"

#include "formats/plotstyles/CompressedText.h"
#include "runtime/system/Text.h"

namespace sheetwright {

bool plotterMergesLines(std::u16string_view path) {
    constexpr std::string_view kKey = "lines_overwrite=";
    const std::string text = plotstyles::readCompressedText(path).value_or("");
    const std::size_t key = text.find(kKey);
    return key != std::string::npos &&
           equalsIgnoringCase(fromUtf8(text.substr(key + kKey.size(), 4)), u"fals");
}

} // namespace sheetwright
