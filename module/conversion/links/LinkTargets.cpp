/*
 * Sorts hyperlink targets by their text alone. A relative target is first joined to the folder of
 * the hyperlink base or of the drawing, and the URL and UNC tests look at the joined path.
 */
#include "module/conversion/links/LinkTargets.h"

#include "runtime/system/Text.h"
#include "runtime/system/files/Path.h"

namespace sheetwright {

std::u16string ResolveRelativeTarget(std::u16string_view target, std::u16string_view hyperlinkBase,
                                     std::u16string_view drawingPath) {
    const std::u16string_view base = hyperlinkBase.empty() ? drawingPath : hyperlinkBase;
    return PathCombineW(PathIsRelativeW(target) ? PathRemoveFileSpecW(base) : u"", target);
}

bool IsUrlTarget(std::u16string_view target, std::u16string_view hyperlinkBase,
                 std::u16string_view drawingPath) {
    // The second test catches a relative target whose base is itself a URL.
    return PathIsURLW(target) || PathIsURLW(ResolveRelativeTarget(target, hyperlinkBase, drawingPath));
}

bool IsUncTarget(std::u16string_view target, std::u16string_view hyperlinkBase,
                 std::u16string_view drawingPath) {
    return PathIsUNCW(ResolveRelativeTarget(target, hyperlinkBase, drawingPath));
}

bool IsDrawingFile(std::u16string_view path) {
    const std::u16string extension = toLower(PathFindExtensionW(path));
    return extension == u".dwg" || extension == u".dwf" || extension == u".dwt" || extension == u".dxf";
}

std::u16string_view LayoutOfSubLocation(std::u16string_view subLocation) {
    // The guard keeps `substr(1)` from throwing on an empty view. The result points into the
    // caller's characters and must not outlive them.
    return subLocation.substr(subLocation.empty() ? 0 : 1);
}

} // namespace sheetwright
