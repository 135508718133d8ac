/*
 * Runs of neighbouring fills that look alike are gathered into a group, joined, and written to a
 * new content, which replaces the old one at the end. An element that does not fit ends the run,
 * and the group is written out before that element is handled, so the painting order between runs
 * stays as it was. Containers are handled by recursion, each with a group of its own.
 */
#include "module/plotroute/joining/JoinPagePaths.h"

#include "module/capture/content/ColorOrder.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/plotroute/ContentElements.h"
#include "module/plotroute/joining/CShapeGroup.h"

namespace sheetwright {
namespace {

using folium::Element;
using folium::PaintOp;

bool onlyFills(const Element* element) {
    if (PageScan.elemType(element) != folium::ElementType::Path)
        return false;
    const PaintOp op = PageScan.pathPaintOp(element);
    return folium::fills(op) && !folium::strokes(op);
}

folium::Point offsetOf(const Element* path) {
    const folium::Matrix matrix = PageScan.elemMatrix(path);
    return {matrix.h, matrix.v};
}

std::optional<CPathShape> readShape(Element* element) {
    if (!onlyFills(element))
        return std::nullopt;
    const folium::Point offset = offsetOf(element);
    // Only a pure shift can be added to the vertices and taken off again as one offset. An element
    // that is scaled or turned is passed on unchanged.
    if (PageScan.elemMatrix(element) != folium::Matrix::translation(offset.x, offset.y))
        return std::nullopt;
    auto polygons = ReadPolygons(PageScan.pathData(element), offset);
    if (!polygons)
        return std::nullopt;
    return CPathShape{element, std::move(*polygons), PageScan.pathPaintOp(element) == PaintOp::WindingFill};
}

bool lookAlike(const Element* one, const Element* other) {
    const folium::GraphicsState a = PageScan.elemGState(one);
    const folium::GraphicsState b = PageScan.elemGState(other);
    // Joined pieces end up in one element and take on its state, so all that affects their look
    // has to agree.
    return CompareFillStrokeColors(a, b) == 0 && a.fill.pattern == b.fill.pattern &&
           a.extGState == b.extGState && PageScan.elemClip(one) == PageScan.elemClip(other);
}

/// Joins the group, adds the elements that are left of it to `content`, and empties it.
void writeBackShapes(CShapeGroup& group, folium::Content* content) {
    JoinShapeGroup(group);
    for (const CPathShape& shape : group) {
        // Either another shape has taken in this one, or its path enclosed nothing. Its element is
        // left out of the new content.
        if (shape.polygons.empty())
            continue;
        // The outlines may come from pieces with other offsets. They are in content coordinates by
        // now, so the offset of the element that keeps them is the right one to take off.
        PageCraft.setPathData(shape.element, WritePolygons(shape.polygons, offsetOf(shape.element)));
        if (shape.isJoined)
            PageCraft.setPaintOp(shape.element, PaintOp::WindingFill);
        AppendElement(content, shape.element);
    }
    group.clear();
}

} // namespace

void JoinPagePaths(folium::Content* content) {
    const folium::Ref<folium::Content> joined = PageCraft.newContent();
    CShapeGroup group;
    for (Element* element : ElementsOf(content)) {
        std::optional<CPathShape> shape = readShape(element);
        // Comparing with the first shape is enough, since each later one was let in by the same
        // test.
        if (!group.empty() && !(shape && lookAlike(group.front().element, element)))
            writeBackShapes(group, joined);

        if (shape)
            group.push_back(std::move(*shape));
        else
            AppendElement(joined, element);
        if (PageScan.elemType(element) == folium::ElementType::Container)
            JoinPagePaths(PageScan.containerContent(element));
    }
    // The last run has no element after it to end it. An empty group adds nothing.
    writeBackShapes(group, joined);
    PageCraft.contentAssign(content, joined);
}

} // namespace sheetwright
