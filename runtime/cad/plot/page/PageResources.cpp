/*
 * Turns opacities, pictures, fill styles and gradients into objects of the PDF file, and hands
 * back the names by which the page's content calls them up. All but the shadings are kept under a
 * key or in a field, where an empty name means that the object is still to be written. A shading
 * is written anew at each call. An object that another refers to goes into the file first, since
 * the other's dictionary needs its reference.
 */
#include "runtime/cad/plot/page/PageResources.h"

#include "formats/plotstyles/FillStyleCell.h"
#include "runtime/folium/core/Deflate.h"
#include "runtime/folium/writer/TriangleMesh.h"

#include <fmt/format.h>

namespace sheetwright::plot {
namespace {

std::string imageEntries(const images::ImageHeader& header, std::string_view more, bool isJpeg = false) {
    return fmt::format("/Type/XObject/Subtype/Image/Filter/{}Decode/Width {}/Height {}{}",
                       isJpeg ? "DCT" : "Flate", header.width, header.height, more);
}

std::string addImage(PageFile& file, const Picture& picture) {
    const std::string gray = "/BitsPerComponent 8/ColorSpace/DeviceGray";
    std::string kind = "/BitsPerComponent 8/ColorSpace/DeviceRGB";
    // With this Decode the set bits of a bitonal picture take the current fill colour, and the
    // clear ones leave the page as it is.
    if (picture.header.format == images::PixelFormat::Bitonal)
        kind = "/ImageMask true/Decode[1 0]";
    else if (picture.header.format == images::PixelFormat::Gray)
        kind = gray;
    else if (!picture.alphas.empty())
        kind += "/SMask " + file.addStream(imageEntries(picture.header, gray), picture.alphas);
    return file.addStream(imageEntries(picture.header, kind, picture.isPhotograph), picture.colors);
}

// PaintType 2 leaves colour out of the cell, so one pattern serves pens of different colours.
std::string addPattern(PageFile& file, const FillStyleCell& cell, const AcGeMatrix2d& sheetTurn) {
    std::string content = fmt::format("{} w 1 j\n", FillStyleCell::kLineWidth);
    for (const std::vector<AcGePoint2d>& line : cell.lines)
        for (const AcGePoint2d& point : line)
            content +=
                fmt::format("{:.3f} {:.3f} {}\n", point.x, point.y, &point == &line.front() ? 'm' : 'l');
    // The cell turns first, the sheet after it. PDF takes the matrix column by column: a quarter
    // turn to the left, with rows 0 -1 and 1 0, is written 0 1 -1 0.
    const AcGeMatrix2d turn = sheetTurn * AcGeMatrix2d::rotation(cell.angle);
    return file.addStream(fmt::format("/Type/Pattern/PatternType 1/PaintType 2/TilingType 3/Resources<<>>"
                                      "/BBox[0 0 {0:.3f} {0:.3f}]/XStep {1:.3f}/YStep {1:.3f}/Matrix[{2:.4f} "
                                      "{3:.4f} {4:.4f} {5:.4f} 0 0]",
                                      cell.size, cell.step, turn(0, 0), turn(1, 0), turn(0, 1), turn(1, 1)),
                          content + (cell.isClosed ? "s" : "S"));
}

} // namespace

const std::string& PageResources::opacity(std::uint8_t alpha) {
    std::string& name = opacities_[alpha];
    if (name.empty())
        name = file_.addResource("ExtGState",
                                 file_.addDictionary(fmt::format("/CA {0:.4f}/ca {0:.4f}", alpha / 255.0)));
    return name;
}

const std::string& PageResources::image(const Picture::Ptr& picture) {
    // The key is the pointer, so equal pictures held apart are written twice. The map shares
    // ownership, which keeps the address from passing to another picture.
    std::string& name = images_[picture];
    if (name.empty())
        name = file_.addResource("XObject", addImage(file_, *picture));
    return name;
}

const std::string& PageResources::patternSpace() {
    if (patternSpace_.empty())
        patternSpace_ = file_.addResource("ColorSpace", "[/Pattern/DeviceRGB]");
    return patternSpace_;
}

const std::string& PageResources::pattern(PlotStyleFill style) {
    std::string& name = patterns_[style];
    if (name.empty())
        name = file_.addResource("Pattern", addPattern(file_, fillStyleCell(style), sheetTurn_));
    return name;
}

std::optional<std::string> PageResources::shading(std::span<const ShadedCorner> corners) {
    AcDbExtents2d box;
    for (const ShadedCorner& corner : corners)
        box.addPoint(corner.point.xy());
    // Besides zero, this turns away infinite and undefined sizes, onto which Decode could not map
    // coordinates.
    if (!std::isnormal(box.width()) || !std::isnormal(box.height()))
        return std::nullopt;

    const auto [left, bottom] = box.minPoint();
    const auto [right, top] = box.maxPoint();
    std::string vertices;
    // The box must be the one that Decode names, though its numbers stand in another order there.
    for (const auto& [point, rgb] : corners)
        folium::appendMeshVertex(vertices, {point.x, point.y}, rgb, {left, bottom, right, top});
    const std::string shading = file_.addStream(
        fmt::format(
            "/ShadingType 4/ColorSpace/DeviceRGB/BitsPerCoordinate 32/BitsPerComponent 8/BitsPerFlag 8"
            "/Decode[{:.3f} {:.3f} {:.3f} {:.3f} 0 1 0 1 0 1]/Filter/FlateDecode",
            left, right, bottom, top),
        folium::flateEncode(vertices));
    return file_.addResource("Shading", shading);
}

} // namespace sheetwright::plot
