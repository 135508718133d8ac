// The geometry of the viewport draw, which hands every primitive on to the world geometry. Eye and display
// coordinates are taken as model coordinates.
#pragma once

#include "module/capture/PdfGiWorldGeometry.h"
#include "runtime/cad/graphics/AcGiViewportGeometry.h"

namespace sheetwright {

// Transforms and clip boundaries pushed here land in the world geometry itself, not in a copy.
// Each push therefore needs its pop, or what is drawn through the world geometry afterwards is
// affected too.
class PdfGiViewportGeometry final : public ModuleClass<PdfGiViewportGeometry, AcGiViewportGeometry> {
public:
    static constexpr std::u16string_view kClassName = u"PdfGiViewportGeometry";

    // Keeps a reference and owns nothing.
    explicit PdfGiViewportGeometry(PdfGiWorldGeometry& worldGeometry) : world_(worldGeometry) {}

    AcGeMatrix3d getModelToWorldTransform() const override { return world_.getModelToWorldTransform(); }
    using AcGiGeometry::pushModelTransform;
    // The using-declaration above keeps the base's other overloads of this name visible, which
    // this override would otherwise hide.
    void pushModelTransform(const AcGeMatrix3d& transform) override { world_.pushModelTransform(transform); }
    void popModelTransform() override { world_.popModelTransform(); }
    // The world geometry's answer goes back unchanged, here and in the primitives that are merely
    // handed on.
    bool pushClipBoundary(const AcGiClipBoundary& boundary) override {
        return world_.pushClipBoundary(boundary);
    }
    void popClipBoundary() override { world_.popClipBoundary(); }

    bool circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) override {
        return world_.circle(center, radius, normal);
    }
    // The three points go on as they are; finding the circle through them is left to the world
    // geometry. The arc through three points is treated the same way.
    bool circle(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& third) override {
        return world_.circle(first, second, third);
    }
    bool circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                     const AcGeVector3d& startVector, double sweep, AcGiArcType type) override {
        return world_.circularArc(center, radius, normal, startVector, sweep, type);
    }
    bool circularArc(const AcGePoint3d& start, const AcGePoint3d& through, const AcGePoint3d& end,
                     AcGiArcType type) override {
        return world_.circularArc(start, through, end, type);
    }

    /// A clipped image's frame is left out here, since its override draws the true one.
    bool polyline(Points points, const AcGeVector3d* normal) override {
        // With `imageBoundarySet` on, the result is false and the world geometry is not called.
        // The test stands in this method alone: polygons and the eye and display variants below go
        // through whatever the flag says.
        return !world_.state.imageBoundarySet && world_.polyline(points, normal);
    }
    bool polygon(Points points) override { return world_.polygon(points); }
    bool pline(const AcDbPolyline& polyline, std::uint32_t fromIndex, std::uint32_t segmentCount) override {
        return world_.pline(polyline, fromIndex, segmentCount);
    }
    bool xline(const AcGePoint3d& first, const AcGePoint3d& second) override {
        return world_.xline(first, second);
    }
    bool ray(const AcGePoint3d& start, const AcGePoint3d& through) override {
        return world_.ray(start, through);
    }
    bool mesh(std::size_t rows, std::size_t columns, Points points, const AcGiEdgeData* edgeData,
              const AcGiFaceData* faceData, const AcGiVertexData* vertexData) override {
        return world_.mesh(rows, columns, points, edgeData, faceData, vertexData);
    }
    bool shell(Points vertices, std::span<const std::int32_t> faceList, const AcGiEdgeData* edgeData,
               const AcGiFaceData* faceData, const AcGiVertexData* vertexData) override {
        return world_.shell(vertices, faceList, edgeData, faceData, vertexData);
    }
    bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
              std::u16string_view string, bool raw, const AcGiTextStyle& style) override {
        return world_.text(position, normal, direction, string, raw, style);
    }
    bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
              double height, double widthFactor, double oblique, std::u16string_view string) override {
        return world_.text(position, normal, direction, height, widthFactor, oblique, string);
    }
    bool draw(const AcGiDrawable& drawable) override { return world_.draw(drawable); }

    // No matrix is applied and no normal is given: the eye point (1, 2, 0) is passed on as the
    // model point (1, 2, 0). The display variants do the same.
    bool polylineEye(Points points) override { return world_.polyline(points); }
    bool polygonEye(Points points) override { return world_.polygon(points); }
    bool polylineDc(Points points) override { return world_.polyline(points); }
    bool polygonDc(Points points) override { return world_.polygon(points); }

    // The one primitive with work of its own: it goes through the image export context and takes
    // only the placement matrix and the target from the world geometry.
    bool rasterImageDc(const AcGiRasterImage& image) override;

private:
    // Fixed for the life of this object. When another world geometry takes over, the viewport draw
    // has to be made again, not just given a new view.
    PdfGiWorldGeometry& world_;
};

} // namespace sheetwright
