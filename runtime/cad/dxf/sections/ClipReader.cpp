// The boundaries to which block references are clipped.
#include "runtime/cad/database/objects/AcDbDictionary.h"
#include "runtime/cad/database/objects/AcDbSpatialFilter.h"
#include "runtime/cad/database/objects/AcDbXrecord.h"
#include "runtime/cad/dxf/sections/ObjectReaders.h"
#include "runtime/cad/entities/references/Outline.h"
#include "runtime/cad/geometry/AcDbExtents.h"

namespace sheetwright::dxf {
namespace {

using Polygon = std::vector<AcGePoint2d>;

// Twelve values: three rows of four.
AcGeMatrix3d matrixOf(std::span<const double> values) {
    AcGeMatrix3d matrix;
    for (std::size_t i = 0; i < values.size(); ++i)
        matrix.entry[i / 4][i % 4] = values[i];
    return matrix;
}

// What an inverted clip hides is kept apart, where older programs do not see it.
Polygon hiddenAreaOf(const AcDbSpatialFilter& filter) {
    const auto* xrecord =
        objectOf<AcDbXrecord>(dictionaryEntry(filter.extensionDictionary(), u"ACAD_XREC_ROUNDTRIP"));
    Polygon area;
    if (!xrecord)
        return area;
    bool isListed = false;
    for (const Resbuf& item : xrecord->rbChain()) {
        if (item.restype == group::kApplicationGroup)
            isListed = item.text() == u"ACAD_INVERTEDCLIP_ROUNDTRIP";
        else if (isListed && item.restype == 10)
            area.emplace_back(item.real(), 0);
        else if (isListed && item.restype == 20 && !area.empty())
            area.back().y = item.real();
    }
    return closedOutline(std::move(area));
}

bool runsCounterClockwise(const Polygon& polygon) {
    double area = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i)
        area += (polygon[i - 1] - polygon[0]).crossProduct(polygon[i] - polygon[0]);
    return area > 0;
}

// The boundary stored for those programs spans the block, but often fails to follow the hole. So it becomes
// its box, joined to the hole by a slit of no width.
void cutOutHiddenArea(AcDbSpatialFilter& filter) {
    Polygon hole = hiddenAreaOf(filter);
    if (hole.size() < 3)
        return;
    if (runsCounterClockwise(hole))
        std::ranges::reverse(hole);

    AcDbSpatialFilter::Definition definition = filter.getDefinition();
    AcDbExtents2d box;
    for (const Polygon* polygon : {&definition.points, &hole})
        for (const AcGePoint2d& point : *polygon)
            box.addPoint(point);
    definition.points = closedOutline({box.minPoint(), box.maxPoint()});
    definition.points.insert(definition.points.end(), hole.begin(), hole.end());
    filter.setDefinition(std::move(definition));
}

} // namespace

ObjectPtr readSpatialFilter(const Record& record, ReadContext& context) {
    constexpr std::size_t kMatrixSize = 12;
    const std::vector<double> values = record.reals(40);
    AcDbSpatialFilter::Definition definition;
    definition.points = record.points2d(10);
    definition.normal = record.normal();
    definition.elevation = record.point(11).asVector().dotProduct(definition.normal);
    definition.enabled = record.flag(71, true);
    if (record.flag(72) || record.flag(73)) {
        definition.frontClip = record.flag(72) ? record.real(40) : AcDbSpatialFilter::kInfiniteDepth;
        definition.backClip = record.flag(73) ? record.real(41) : -AcDbSpatialFilter::kInfiniteDepth;
    }

    auto filter = std::make_unique<AcDbSpatialFilter>();
    filter->setDefinition(std::move(definition));
    // The two matrices come last, and share their code with the front distance.
    if (values.size() >= 2 * kMatrixSize) {
        const std::span<const double> matrices = std::span(values).last(2 * kMatrixSize);
        filter->setOriginalInverseBlockXform(matrixOf(matrices.first(kMatrixSize)));
        filter->setClipSpaceToWCSMatrix(matrixOf(matrices.last(kMatrixSize)).inverse());
    }
    context.whenRead([filter = filter.get()] { cutOutHiddenArea(*filter); });
    return filter;
}

} // namespace sheetwright::dxf
