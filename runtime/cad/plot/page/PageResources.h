// What a plotted page's content refers to by name. Each thing is written once, however often it is used.
#pragma once

#include "runtime/cad/geometry/AcGeMatrix2d.h"
#include "runtime/cad/plot/page/PageFile.h"
#include "runtime/cad/plot/page/Picture.h"
#include "runtime/cad/plot/page/Surface.h"

#include <optional>

namespace sheetwright::plot {

/// A name comes with its slash and a space.
class PageResources {
public:
    /// Fill styles stand upright on the sheet, which is turned so on the page.
    PageResources(PageFile& file, const AcGeMatrix2d& sheetTurn) : file_(file), sheetTurn_(sheetTurn) {}

    const std::string& opacity(std::uint8_t alpha);
    const std::string& image(const Picture::Ptr& picture);

    /// The pattern takes an RGB colour in this space.
    const std::string& patternSpace();
    const std::string& pattern(PlotStyleFill style);

    /// None when the triangles cover nothing.
    std::optional<std::string> shading(std::span<const ShadedCorner> corners);

private:
    PageFile& file_;
    AcGeMatrix2d sheetTurn_;
    std::map<std::uint8_t, std::string> opacities_;
    std::map<Picture::Ptr, std::string> images_;
    std::map<PlotStyleFill, std::string> patterns_;
    std::string patternSpace_;
};

} // namespace sheetwright::plot
