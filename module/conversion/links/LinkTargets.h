// What a hyperlink's target is, and where a relative one leads. Nothing here touches the disk.
#pragma once

#include <string>
#include <string_view>

namespace sheetwright {

/// The target as seen from the hyperlink base or, when that is empty, from the drawing. The base's last
/// component is dropped like a file's name, so a base that is a folder ends with a separator. An absolute
/// target is only made canonical.
std::u16string ResolveRelativeTarget(std::u16string_view target, std::u16string_view hyperlinkBase,
                                     std::u16string_view drawingPath);

bool IsUrlTarget(std::u16string_view target, std::u16string_view hyperlinkBase,
                 std::u16string_view drawingPath);
bool IsUncTarget(std::u16string_view target, std::u16string_view hyperlinkBase,
                 std::u16string_view drawingPath);

/// By its extension.
bool IsDrawingFile(std::u16string_view path);

/// The layout that a sub-location such as ",Layout1" names.
std::u16string_view LayoutOfSubLocation(std::u16string_view subLocation);

} // namespace sheetwright
