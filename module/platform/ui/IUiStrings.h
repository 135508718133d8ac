// The text table of the user-interface server.
#pragma once

#include "module/platform/ui/UiObject.h"
#include "runtime/ui/protocol/TextId.h"

#include <string>
#include <string_view>

namespace sheetwright {

class IUiStrings : public UiObject {
public:
    using UiObject::UiObject;

    /// A message, caption or label.
    std::u16string text(TextId id) const;
    std::u16string statusText(TextId id) const;
};

/// A server's text with its one "%s" replaced. Such a text is never trusted as a format.
std::u16string FillPlaceholder(std::u16string text, std::u16string_view value);

} // namespace sheetwright
