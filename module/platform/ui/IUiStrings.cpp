/*
 * Fetches texts from the server by their number and fills in the value that a text leaves open.
 */
#include "module/platform/ui/IUiStrings.h"

#include "runtime/ui/protocol/Classes.h"

namespace sheetwright {

std::u16string IUiStrings::text(TextId id) const {
    return call(ui::StringsMember::Text, id).toText();
}

std::u16string IUiStrings::statusText(TextId id) const {
    return call(ui::StringsMember::StatusText, id).toText();
}

std::u16string FillPlaceholder(std::u16string text, std::u16string_view value) {
    constexpr std::u16string_view kPlaceholder = u"%s";
    // Only the first placeholder is replaced: "%s of %s" with "3" gives "3 of %s". A text without
    // one comes back unchanged.
    if (const std::size_t position = text.find(kPlaceholder); position != std::u16string::npos)
        text.replace(position, kPlaceholder.size(), value);
    return text;
}

} // namespace sheetwright
