// Where every primitive of every entity arrives, to become the content of a PDF page. The class only ties
// its collaborators together; the drawing itself is done in the folders beside this file.
#pragma once

#include "module/capture/PdfGiContext.h"
#include "module/capture/content/ClipStack.h"
#include "module/capture/content/ContentWriter.h"
#include "module/capture/content/TransformStack.h"
#include "module/capture/traits/PdfGiSubEntityTraits.h"
#include "runtime/cad/graphics/AcGiGeometry.h"

#include <memory>
#include <optional>
#include <vector>

namespace sheetwright {

class AcDbEntity;
class AcGeLineSeg3d;
class FormCache;
class TextMeasureHelper;

/// What the entity under way, or one around it, asks of the primitives that it draws.
struct EntityState {
    const AcDbEntity* currentEntity = nullptr;
    std::size_t blockDepth = 0;
    bool drawingDimensionBlock = false;

    /// The entities being drawn one by one all lie within a box that shows whole on the page, so that none
    /// of them needs its own box tested.
    bool entitiesShowWhole = false;

    /// Fill requests only outline, as they must for a solid that is seen at a slant.
    bool fillSuppressed = false;
    bool extrusionEdgeSwitch = true;

    bool textMirroredX = false;
    bool textMirroredY = false;

    /// Stroke text gets no searchable text.
    bool plainTextMode = false;

    /// A clipped raster image is being drawn; and its boundary, once it has been placed.
    bool imageBoundarySet = false;
    std::vector<AcGePoint3d> imageBoundary;

    /// In model coordinates, the box of what was drawn of a ray or a construction line, for its link.
    std::optional<AcDbExtents> infiniteLineExtents;

    // How deep `draw` is nested, and how often it was called within the outermost entity.
    std::size_t nestedDepth = 0;
    std::size_t nestedCount = 0;
};

class PdfGiWorldGeometry final : public ModuleClass<PdfGiWorldGeometry, AcGiWorldGeometry> {
public:
    static constexpr std::u16string_view kClassName = u"PdfGiWorldGeometry";

    PdfGiWorldGeometry(PdfGiContext& drawingContext, PdfGiSubEntityTraits& entityTraits);
    ~PdfGiWorldGeometry() override;

    PdfGiContext& context;
    PdfGiSubEntityTraits& traits;
    ClipStack clips;
    TransformStack transforms;
    ContentWriter content;
    const std::unique_ptr<FormCache> formCache;
    EntityState state;

    GeometricPath& pendingPath() { return content.pendingPath; }
    void flushPendingPath() { content.flushPendingPath(); }
    const AcGeMatrix3d& modelToPage() const { return transforms.modelToPage(); }

    /// The conversion's fonts, which start with the first text.
    TextMeasureHelper& textMeasure();

    // Pages and passes.
    void beginPage(folium::Page* page);

    /// Raises a library error if any of the page's content was lost.
    void commitContent();
    void setPageTransform(const AcGeMatrix3d& transform);
    void setViewportTransform(const AcGeMatrix3d& transform);

    /// Makes the context's clip rectangle the clip.
    void beginRectClip();
    void releaseCurrentClip();

    /// Narrows the clip until `popClipBoundary`.
    void pushClipPolygon(Points polygon);

    // The host's interface.
    AcGeMatrix3d getModelToWorldTransform() const override { return transforms.modelToWorld(); }
    using AcGiGeometry::pushModelTransform;
    void pushModelTransform(const AcGeMatrix3d& transform) override;
    void popModelTransform() override;
    bool pushClipBoundary(const AcGiClipBoundary& boundary) override;
    void popClipBoundary() override;
    std::optional<AcDbExtents2d> visibleWindow(const AcGeMatrix3d& planeToModel) const override;

    bool circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) override;
    bool circle(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& third) override;
    bool circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                     const AcGeVector3d& startVector, double sweep,
                     AcGiArcType type = kAcGiArcSimple) override;
    bool circularArc(const AcGePoint3d& start, const AcGePoint3d& through, const AcGePoint3d& end,
                     AcGiArcType type = kAcGiArcSimple) override;
    bool polyline(Points points, const AcGeVector3d* normal = nullptr) override;
    bool polygon(Points points) override;
    bool pline(const AcDbPolyline& polyline, std::uint32_t fromIndex = 0,
               std::uint32_t segmentCount = 0) override;
    bool xline(const AcGePoint3d& first, const AcGePoint3d& second) override;
    bool ray(const AcGePoint3d& start, const AcGePoint3d& through) override;
    bool mesh(std::size_t rows, std::size_t columns, Points points, const AcGiEdgeData* edgeData,
              const AcGiFaceData* faceData, const AcGiVertexData* vertexData) override;
    bool shell(Points vertices, std::span<const std::int32_t> faceList, const AcGiEdgeData* edgeData,
               const AcGiFaceData* faceData, const AcGiVertexData* vertexData) override;
    bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
              std::u16string_view string, bool raw, const AcGiTextStyle& style) override;
    bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
              double height, double widthFactor, double oblique, std::u16string_view string) override;
    bool draw(const AcGiDrawable& drawable) override;

    // Curves in the linetype and with the thickness in force; see linetypes/.
    void drawLinetypedLine(const AcGeLineSeg3d& line);
    void drawLinetypedArc(const AcGeCircArc3d& arc);
    void drawLinetypedSpline(const AcGeCubicSplineCurve3d& spline);
    void drawLinetypedCompositeCurve(const AcGeCompositeCurve3d& composite);
    void drawLinetypedPolyline3d(const AcGePolyline3d& polyline);
    void drawLinetypedPolygon(Points points);
    void drawLinetypedCurve(const AcGeCurve3d& curve);

    /// Hides what lies under the polygon. Its outline is white too, unless it keeps the entity's colour.
    bool fillPolygonWhite(Points points, bool keepStroke);

private:
    std::unique_ptr<TextMeasureHelper> textMeasure_;
};

/// Null outside a conversion.
inline PdfGiWorldGeometry* CurrentPdfGiWorldGeometry = nullptr;

} // namespace sheetwright
